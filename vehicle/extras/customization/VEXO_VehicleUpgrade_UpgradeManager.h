/*
 * Gives access to four performance parts and routes every change through two helpers. The upgrade
 * calls end in StepUp, which commits, and the WithoutSave calls end in TryOut, which doesn't.
 */
#pragma once

#include "vehicle/extras/customization/UpgradeParts.h"
#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

/// Keeps a car's four performance levels.
class VEXO_VehicleUpgrade_UpgradeManager : public VEXO_UpgradeComponent {
public:
    VEXO_VehicleUpgrade_Engine& Engine() { return FindOrAdd(engine, "Engine"); }
    VEXO_VehicleUpgrade_Brake& Brake() { return FindOrAdd(brake, "Brake"); }
    VEXO_VehicleUpgrade_Handling& Handling() { return FindOrAdd(handling, "Handling"); }
    VEXO_VehicleUpgrade_Speed& Speed() { return FindOrAdd(speed, "Speed"); }

    // Can't be const, since it goes through Engine(), which passes a member to FindOrAdd.
    int EngineLevel() { return Engine().Level(); }
    int BrakeLevel() { return Brake().Level(); }
    int HandlingLevel() { return Handling().Level(); }
    int SpeedLevel() { return Speed().Level(); }

    // One level up; nothing at the top.
    void UpgradeEngine() { StepUp(Engine()); }
    void UpgradeBrake() { StepUp(Brake()); }
    void UpgradeHandling() { StepUp(Handling()); }
    void UpgradeSpeed() { StepUp(Speed()); }

    // These refuse the top level.
    void UpgradeEngineWithoutSave(int level) { TryOut(Engine(), level); }
    void UpgradeBrakeWithoutSave(int level) { TryOut(Brake(), level); }
    void UpgradeHandlingWithoutSave(int level) { TryOut(Handling(), level); }
    void UpgradeSpeedWithoutSave(int level) { TryOut(Speed(), level); }

    using VEXO_UpgradeComponent::Initialize;
    // Declaring this would hide the base class's overloads of the same name; the using line keeps
    // them callable.
    void Initialize();
    void Restore();

private:
    void StepUp(UpgradePart& part);
    // Static, as it works only on the part it is given.
    static void TryOut(UpgradePart& part, int level);

    // Unset at first. Reach it through Engine(), not directly.
    Ref<VEXO_VehicleUpgrade_Engine> engine;
    Ref<VEXO_VehicleUpgrade_Brake> brake;
    Ref<VEXO_VehicleUpgrade_Handling> handling;
    Ref<VEXO_VehicleUpgrade_Speed> speed;
};

}  // namespace ll
