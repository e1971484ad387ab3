#pragma once

#include <vector>

#include "vehicle/core/DrivetrainTypes.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/core/VEXO_Output.h"

namespace ll {

/// Multiplies the clutch's torque by the gear's ratio, shares it among the differentials and picks the gears.
class VEXO_Gearbox : public VEXO_Component {
public:
    using TransmissionType = ll::TransmissionType;
    using SemiAutomaticDNRPGear = ll::SemiAutomaticDNRPGear;

    struct CurrentGearState {
        using GearState = ll::GearState;
        GearState gearState = GearState::InForwardGear;
    };

    static constexpr int kReverseGear = -1;

    bool overrideGear = false;
    /// First gear comes first and also serves reverse.
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f};
    std::vector<float> gearRPMs;
    int currentGear = 0;
    float gearInput = 0;  ///< 1 in a gear, 0 in Park and Neutral
    bool forceToNGear = false;
    bool forceToRGear = false;
    CurrentGearState currentGearState;
    GearState defaultGearState = GearState::InForwardGear;  ///< after a reload
    std::vector<float> targetSpeeds;                        ///< each gear's top speed, km/h

    float shiftingTime = 0.2f;  ///< s
    bool shiftingNow = false;
    bool dontShiftTimer = true;  ///< hold each gear for a second before the next automatic change
    float lastTimeShifted = 0;   ///< seconds left of that hold

    bool automaticTransmission = true;  ///< a note for templates; `transmissionType` decides
    TransmissionType transmissionType = TransmissionType::Automatic;
    SemiAutomaticDNRPGear automaticGearSelector = SemiAutomaticDNRPGear::D;
    float shiftThreshold = 0.8f;  ///< share of a gear's top speed needed to leave it
    float shiftUpRPM = 5500;
    float shiftDownRPM = 2750;

    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    VEXO_Event_Output outputEvent;
    VEXO_Output output;

    void ReceiveOutput(const VEXO_Output& received) { receivedTorqueAsNM = received.NM; }

    /// A gearbox without ratios counts as absent.
    bool HasGears() const { return !gearRatios.empty(); }
    /// Only for a gearbox that has gears.
    float CurrentRatio() const { return gearRatios[ClampGear(currentGear)]; }
    /// The selector of an Automatic_DNRP gearbox is at P.
    bool IsParked() const;

    // A change takes `shiftingTime`; while it lasts, all of these do nothing.
    void ShiftUp();
    void ShiftDown();
    /// Refused above 20 km/h.
    void ShiftReverse();
    void ShiftToGear(int gear);
    /// Into Neutral or back out of it, at once.
    void ShiftToN();

    void OverrideGear(int targetGear, float targetGearInput, GearState gearState);
    void DisableOverride() { overrideGear = false; }

    /// Takes the stock ratios for 1 to 8 gears; any other count gets ratios of 0.
    void InitGears(int totalGears);

    /// Brings `targetSpeeds` up to date.
    const std::vector<float>& TargetSpeeds();
    std::vector<float> FindTargetSpeed();
    /// Brings `gearRPMs` up to date: the output shaft's speed at the rev limit in each gear.
    const std::vector<float>& GearRPMs();
    /// The lowest gear that is not yet at its top speed; 0 when all are.
    int FindEligibleGear();

    void Reload() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;

    int GearCount() const { return static_cast<int>(gearRatios.size()); }
    int ClampGear(int gear) const { return std::max(0, std::min(gear, GearCount() - 1)); }
    float TopSpeedOf(int gear);
    bool IsInReverse() const { return currentGearState.gearState == GearState::InReverseGear; }
    /// Under Automatic_DNRP only the selector's own position allows a change.
    bool SelectorAllows(SemiAutomaticDNRPGear position) const;

    Routine ChangeGear(int gear);
    void SelectGear(const VEXO_CarController& car);
    void SelectAutomatically(const VEXO_CarController& car);
    void Output(VEXO_CarController& car);

    JobId gearChange{};
};

}  // namespace ll
