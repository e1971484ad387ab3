#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/Curve.h"
#include "vehicle/core/DrivetrainTypes.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/input/VEXO_Inputs.h"

namespace ll {

class VEXO_InputManager;
class VEXO_Lights;
class VEXO_Stability;

/// A car's input stage. Every frame it turns a driver's record into the six values that the car uses, with the
/// corrections that make keys and touch workable, and it carries out the input hub's button events for its car.
class VEXO_Input : public VEXO_Component {
public:
    /// `inputs` came from outside, and the hub's record is not taken.
    bool overridePlayerInputs = false;
    /// Skips the driving corrections.
    bool overrideExternalInputs = false;
    std::shared_ptr<VEXO_Inputs> inputs = std::make_shared<VEXO_Inputs>();

    // The results. Steering is -1..1, the rest 0..1.
    float throttleInput = 0;
    float steerInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;

    /// The share of the steering that is left, by speed in km/h. Without keys it takes nothing away.
    Curve steeringCurve{{0, 1}, {100, 0.2f}, {200, 0.15f}};
    /// How fast the player's steering comes on and goes off, in full lock a second, so that a tap of a key or a button
    /// turns the wheels a little and a held one all the way; at 0 the steering follows the player at once. It goes off
    /// four times as fast, so that a tap the other way catches a turn rather than adding to it.
    float steeringRise = 5;
    float steeringFall = 20;
    bool steeringLimiter = true;  ///< limits steering toward the slide
    bool counterSteering = true;  ///< steers along with the front wheels' slip
    float counterSteerFactor = 0.5f;
    bool autoReverse = true;  ///< with an automatic gearbox, braking at a standstill engages reverse
    bool inverseThrottleBrakeOnReverse = true;
    bool cutThrottleWhenShifting = true;
    // What the car applies while nobody controls it.
    bool applyBrakeOnDisable = false;
    bool applyHandBrakeOnDisable = true;

    // Each in 0..1, never 1.
    float steeringDeadzone = 0.05f;
    float throttleDeadzone = 0.05f;
    float brakeDeadzone = 0.05f;
    float handbrakeDeadzone = 0.05f;
    float nosDeadzone = 0.05f;
    float clutchDeadzone = 0.05f;

    bool OverrideInternalInputs() const { return overridePlayerInputs; }
    void SetOverrideInternalInputs(bool state) { overridePlayerInputs = state; }
    VEXO_InputManager& VEXOInputManager();

    /// The record stays in use until DisableOverrideInputs, or until the control of the car changes hands.
    void OverrideInputs(std::shared_ptr<VEXO_Inputs> overridedInputs);
    void DisableOverrideInputs() { overridePlayerInputs = false; }
    void ResetInputs();
    /// For templates: the default curve, but falling from the very first km/h.
    void ResetSteeringCurve();

    /// Zero inside the dead zone; the rest is stretched so that 1 stays 1.
    static float ApplyDeadzone(float input, float deadzone);

    void Reload() override { ResetInputs(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// The player's steering after `steeringRise` and `steeringFall`.
    float FollowPlayer(float wanted);

    void TakeSlot(VEXO_CarController& car) override;

    void ChooseRecord(const VEXO_CarController& car);
    void ApplyDeadzones();
    void ApplyCorrections(VEXO_CarController& car);
    void ReverseAutomatically(VEXO_CarController& car);
    void SwapPedalsInReverse(VEXO_CarController& car);
    void CounterSteer(VEXO_CarController& car);
    void LimitSteering(VEXO_CarController& car);

    // The button events, in VEXO_InputButtons.cpp.
    void ListenToButtons();
    /// Null unless the player controls the car.
    VEXO_CarController* PlayersCar();
    static void Inform(const std::string& text);
    void ToggleAid(bool VEXO_Stability::*aid, const char* name);
    /// The other two indicator switches go off.
    void ToggleIndicators(bool VEXO_Lights::*which, const char* name);

    void VEXO_InputManager_OnStartEngine();
    void VEXO_InputManager_OnStopEngine();
    void VEXO_InputManager_OnSteeringHelper();
    void VEXO_InputManager_OnTractionHelper();
    void VEXO_InputManager_OnAngularDragHelper();
    void VEXO_InputManager_OnABS();
    void VEXO_InputManager_OnESP();
    void VEXO_InputManager_OnTCS();
    void VEXO_InputManager_OnGearShiftedUp();
    void VEXO_InputManager_OnGearShiftedDown();
    void VEXO_InputManager_OnGearShiftedTo(int gear);
    void VEXO_InputManager_OnGearShiftedToN();
    void VEXO_InputManager_OnGearToggle(TransmissionType transmissionType);
    void VEXO_InputManager_OnAutomaticGearChanged(SemiAutomaticDNRPGear semiAutomaticDNRPGear);
    void VEXO_InputManager_OnPressedLowBeamLights();
    void VEXO_InputManager_OnPressedHighBeamLights();
    void VEXO_InputManager_OnPressedLeftIndicatorLights();
    void VEXO_InputManager_OnPressedRightIndicatorLights();
    void VEXO_InputManager_OnPressedIndicatorLights();
    void VEXO_InputManager_OnTrailerDetach();
    void VEXO_InputManager_OnRecord();
    void VEXO_InputManager_OnReplay();

    Ref<VEXO_InputManager> inputManager;
    /// The owner of this stage's listeners: they end with it.
    std::optional<Tracked> listener;
    bool oldCanControl = false;
    bool oldExternalControl = false;
    bool isPlayers = false;  ///< the player drives, from the hub's record or one that stands in for it
    float playersSteering = 0;
};

}  // namespace ll
