#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// Something light that stands asleep until a car knocks it away, and is cleared up after a hard knock. Wheels pass
/// through it.
class VEXO_Prop : public VEXO_GenericComponent {
public:
    float destroyAfterCollision = 3;  ///< s; 0 keeps it

    /// For builders: does at once what creating and enabling would do to its layers.
    void Reset();

    void OnCreate() override { IgnoreWheels(); }
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void TakeLayer();
    void IgnoreWheels();
};

}  // namespace ll
