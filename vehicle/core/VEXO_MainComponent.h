#pragma once

#include <optional>
#include <vector>

#include "vehicle/core/PartSlot.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class RigidBody;
class VEXO_AeroDynamics;
class VEXO_Audio;
class VEXO_Axle;
class VEXO_Axles;
class VEXO_Clutch;
class VEXO_Customizer;
class VEXO_Damage;
class VEXO_Differential;
class VEXO_Engine;
class VEXO_Gearbox;
class VEXO_Input;
class VEXO_Lights;
class VEXO_Lod;
class VEXO_Particles;
class VEXO_Stability;
class VEXO_WheelCollider;

using AxleList = std::vector<Ref<VEXO_Axle>>;

/// The root of a car: it knows where every part is, and introduces itself to all of them when it is created.
/// Any part may be missing, so every caller tests for it.
class VEXO_MainComponent : public VEXO_Script {
public:
    PartSlot<VEXO_Input> Inputs{*this};
    PartSlot<VEXO_Engine> Engine{*this};
    PartSlot<VEXO_Clutch> Clutch{*this};
    PartSlot<VEXO_Gearbox> Gearbox{*this};
    PartSlot<VEXO_Axles> AxleManager{*this};
    PartSlot<VEXO_AeroDynamics> AeroDynamics{*this};
    PartSlot<VEXO_Audio> Audio{*this};
    PartSlot<VEXO_Lights> Lights{*this};
    PartSlot<VEXO_Stability> Stability{*this};
    PartSlot<VEXO_Damage> Damage{*this};
    PartSlot<VEXO_Particles> Particles{*this};
    PartSlot<VEXO_OtherAddons> OtherAddonsManager{*this};
    PartSlot<VEXO_Customizer> Customizer{*this};
    PartSlot<VEXO_Lod> LOD{*this};

    VEXO_CarController* CarController();
    /// The body on the root object. A created car always has one.
    RigidBody* Rigid();

    /// Every differential of the car, inactive ones included.
    const std::vector<Ref<VEXO_Differential>>& Differentials();
    void UpdateDifferentials();
    /// How many of them are running and have an axle to drive.
    int ActiveDifferentials();

    /// Every wheel of the car, inactive ones included.
    const std::vector<Ref<VEXO_WheelCollider>>& AllWheelColliders();

    /// Null on a car with fewer than two axles.
    VEXO_Axle* FrontAxle() { return OutermostAxle(1); }
    VEXO_Axle* RearAxle() { return OutermostAxle(-1); }

    // Each of these lists is refilled in place by every read.
    const AxleList& PoweredAxles();
    const AxleList& BrakedAxles();
    const AxleList& SteeredAxles();
    const AxleList& HandbrakedAxles();

    /// The middle of the car's looks as they were at the first call; it moves with the car.
    Point CenterPosition();

    /// Finds and initialises every part below the root, inactive ones included.
    void GetAllComponents();
    /// Puts everything the car controller publishes back to rest.
    void ResetVehicle();

    void OnCreate() override { GetAllComponents(); }

private:
    /// The axle farthest forward (1) or back (-1); of two level ones, the later.
    VEXO_Axle* OutermostAxle(float side);
    const AxleList& Refill(AxleList& list, bool VEXO_Axle::*role);

    std::vector<Ref<IVEXO_Component>> components;
    std::vector<Ref<IVEXO_UpgradeComponent>> upgradeComponents;
    Ref<VEXO_CarController> carController;
    Ref<RigidBody> rigid;
    std::optional<std::vector<Ref<VEXO_Differential>>> differentials;
    std::vector<Ref<VEXO_WheelCollider>> allWheelColliders;
    AxleList poweredAxles;
    AxleList brakedAxles;
    AxleList steeredAxles;
    AxleList handbrakedAxles;
    Ref<Object> centerPosition;
};

}  // namespace ll
