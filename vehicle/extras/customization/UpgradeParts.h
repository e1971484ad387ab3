#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// Scales one value of a car in even steps, from what it was built with at level 0 to `efficiency` times that at the
/// top level. The built value is taken once, so each update overwrites what others have done to the car since.
class UpgradePart : public VEXO_Component {
public:
    static constexpr int kTopLevel = 5;
    static constexpr float kNotTaken = -1;

    float efficiency;

    int Level() const { return level; }
    /// A level above the top is ignored.
    void SetLevel(int newLevel);

    using VEXO_Component::Initialize;
    void Initialize() { UpdateStats(); }
    void UpdateStats();
    void Restore();

protected:
    explicit UpgradePart(float stockEfficiency) : efficiency(stockEfficiency) {}

    /// On a car that lacks the value this part logs its complaint and disables itself.
    float* ValueOrError();

private:
    virtual float& BuiltValue() = 0;
    /// Null when the car lacks the part that has it.
    virtual float* FindValue(VEXO_CarController& car) = 0;
    virtual const char* Complaint() const = 0;
    /// Passes a value that has just been set on to whatever else follows it.
    virtual void Spread(VEXO_CarController& /*car*/, float /*value*/, bool /*restoring*/) {}

    void Apply(bool restoring);

    int level = 0;
};

/// The engine's torque.
class VEXO_VehicleUpgrade_Engine : public UpgradePart {
public:
    float defEngine = kNotTaken;

    VEXO_VehicleUpgrade_Engine() : UpgradePart(1.15f) {}
    int EngineLevel() const { return Level(); }
    void SetEngineLevel(int newLevel) { SetLevel(newLevel); }

    void OnFrame() override { ValueOrError(); }

private:
    float& BuiltValue() override { return defEngine; }
    float* FindValue(VEXO_CarController& car) override;
    const char* Complaint() const override;
};

/// Gives every axle the front one's brake torque, so a car's brake bias belongs in its axles' multipliers.
class VEXO_VehicleUpgrade_Brake : public UpgradePart {
public:
    float defBrake = kNotTaken;

    VEXO_VehicleUpgrade_Brake() : UpgradePart(1.2f) {}
    int BrakeLevel() const { return Level(); }
    void SetBrakeLevel(int newLevel) { SetLevel(newLevel); }

private:
    float& BuiltValue() override { return defBrake; }
    float* FindValue(VEXO_CarController& car) override;
    const char* Complaint() const override;
    void Spread(VEXO_CarController& car, float value, bool restoring) override;
};

/// The strength of the traction helper.
class VEXO_VehicleUpgrade_Handling : public UpgradePart {
public:
    float defHandling = kNotTaken;

    VEXO_VehicleUpgrade_Handling() : UpgradePart(1.2f) {}
    int HandlingLevel() const { return Level(); }
    void SetHandlingLevel(int newLevel) { SetLevel(newLevel); }

    void OnFrame() override { ValueOrError(); }

private:
    float& BuiltValue() override { return defHandling; }
    float* FindValue(VEXO_CarController& car) override;
    const char* Complaint() const override;
};

/// The top speed, and the final drives with it.
class VEXO_VehicleUpgrade_Speed : public UpgradePart {
public:
    float defMaxSpeed = kNotTaken;

    VEXO_VehicleUpgrade_Speed() : UpgradePart(1.1f) {}
    int SpeedLevel() const { return Level(); }
    void SetSpeedLevel(int newLevel) { SetLevel(newLevel); }

private:
    float& BuiltValue() override { return defMaxSpeed; }
    float* FindValue(VEXO_CarController& car) override;
    const char* Complaint() const override;
    void Spread(VEXO_CarController& car, float value, bool restoring) override;
};

}  // namespace ll
