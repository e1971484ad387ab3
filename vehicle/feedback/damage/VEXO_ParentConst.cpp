/*
 * Looks up its object's constraint once and keeps it, adding one if there is none; restoring moves
 * the children out before the object is destroyed.
 */
#include "vehicle/feedback/damage/VEXO_ParentConst.h"

#include "platform/core/Object.h"

namespace ll {

ll::ParentConstraint& VEXO_ParentConst::ParentConstraint() {
    if (!parentConstraint) parentConstraint = Owner().Get<ll::ParentConstraint>();
    if (!parentConstraint) parentConstraint = Owner().Add<ll::ParentConstraint>();
    return *parentConstraint;
}

void VEXO_ParentConst::Restore() {
    while (!Owner().Children().empty()) Owner().Children().front()->SetParent(Owner().Parent());
    Owner().Destroy();
}

}  // namespace ll
