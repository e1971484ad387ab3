#pragma once

#include <vector>

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class BoxCollider;
class VEXO_AI;

/// Marks a stretch of road that is meant to be taken slowly. It knows an AI driver when one is inside, but leaves it
/// alone: a driver finds its own speed from the road ahead.
class VEXO_AIBrakeZone : public VEXO_GenericComponent {
public:
    Ref<BoxCollider> trigger;
    float targetSpeed = 50;  ///< km/h

    /// Null unless the collider belongs to a car with an AI driver.
    static VEXO_AI* DriverOf(const Collider& collider);

    void OnCreate() override;
    void OnTriggerStay(Collider& other) override { DriverOf(other); }
    void OnTriggerExit(Collider& other) override { DriverOf(other); }
};

/// Keeps its zones out of the way of rays.
class VEXO_AIBrakeZonesContainer : public VEXO_GenericComponent {
public:
    std::vector<Ref<VEXO_AIBrakeZone>> brakeZones;

    /// For builders: lists every zone below this object, inactive ones included.
    void GetAllBrakeZones();

    void OnCreate() override;
    void OnDrawOverlay() override;
};

}  // namespace ll
