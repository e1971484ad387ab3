#pragma once

#include <vector>

#include "vehicle/core/VEXO_GenericComponent.h"

/// Each of these sits beside a trigger and acts on the cars inside it.
namespace ll {

class BoxCollider;
class VEXO_CarController;

/// Fills the tank of a car that has a damage part.
class VEXO_GasStation : public VEXO_GenericComponent {
public:
    float refillSpeed = 1;  ///< litres a second for each of the car's colliders inside

    void OnTriggerStay(Collider& other) override;
};

class VEXO_RepairStation : public VEXO_GenericComponent {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Sets a car down at rest somewhere else, with its trailer.
class VEXO_Teleporter : public VEXO_GenericComponent {
public:
    Ref<Object> spawnPoint;

    void OnTriggerEnter(Collider& other) override;
};

/// Drags at a car the harder the faster it goes. Each car that leaves gets back the damping that it came in with, not
/// that of the first car to pass.
class VEXO_SpeedLimiter : public VEXO_GenericComponent {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    struct Visitor {
        Ref<VEXO_CarController> car;
        float defaultDrag;

        void GiveBack() const;
    };

    std::vector<Visitor> visitors;
};

/// Punctures every tyre whose wheel is inside its box.
class VEXO_SpikeStrip : public VEXO_GenericComponent {
public:
    Ref<BoxCollider> col;

    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace ll
