#pragma once

#include "platform/physics/ParentConstraint.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// An object that carries its children along with another object for a while.
class VEXO_ParentConst : public VEXO_GenericComponent {
public:
    Ref<ll::ParentConstraint> parentConstraint;

    /// The constraint on this object, which is added if there is none.
    ll::ParentConstraint& ParentConstraint();
    /// Hands the children to this object's parent where they stand, and destroys this object.
    void Restore();
};

}  // namespace ll
