#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rotation.h"

namespace ll {

/// A set of the three axes.
struct AxisSet {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr AxisSet All() { return {true, true, true}; }
    bool operator==(const AxisSet&) const = default;
};

/// After every late frame, moves its object as if it were a child of `source`, on the chosen axes of its real parent.
/// A body that physics moves is only shown there: its joint, not this constraint, keeps it in place in the simulation.
class ParentConstraint : public Component {
public:
    Ref<Object> source;
    float weight = 1;        ///< 0..1
    Vec3 translationOffset;  ///< in the source's space
    Quat rotationOffset;
    AxisSet translationAxes = AxisSet::All();
    AxisSet rotationAxes = AxisSet::All();
    bool constraintActive = false;

    void OnEnable() override;
    void OnDisable() override;

    void Apply();
};

}  // namespace ll
