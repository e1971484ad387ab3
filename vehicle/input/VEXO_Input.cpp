/*
 * Turns a driver's input record into the control values of one car, once a frame. The record is
 * chosen first, then dead zones and steering smoothing fill the result fields, and then the
 * corrections change those fields in place, so their order matters. The smoothed steering is kept
 * apart from the corrected one, so that corrections don't feed into the next frame's smoothing.
 * With overrideExternalInputs set, the results stay as the dead zones and smoothing left them.
 */
#include "vehicle/input/VEXO_Input.h"

#include "platform/core/Time.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

constexpr float kStandstillKmh = 3;
constexpr float kBrakeThatReverses = 0.75f;
constexpr float kSmallestCounterSteer = 0.02f;
constexpr float kLimiterFromKmh = 15;
constexpr float kSteeredFromDegrees = 0.05f;

// Wheels turned by less than 0.05 degrees don't count. With none left the mean is 0, which makes
// LimitSteering do nothing.
float MeanSlipOfSteeredWheels(VEXO_CarController& car) {
    float sum = 0;
    int count = 0;
    for (VEXO_WheelCollider* wheel : car.AllWheelColliders()) {
        if (!wheel || std::abs(wheel->GetWheelCollider().steerAngle) < kSteeredFromDegrees) continue;
        sum += wheel->SidewaysSlip();
        ++count;
    }
    return count == 0 ? 0 : sum / static_cast<float>(count);
}

}  // namespace

VEXO_InputManager& VEXO_Input::VEXOInputManager() {
    if (!inputManager) inputManager = VEXO_InputManager::Instance();
    return *inputManager;
}

void VEXO_Input::OverrideInputs(std::shared_ptr<VEXO_Inputs> overridedInputs) {
    inputs = std::move(overridedInputs);
    overridePlayerInputs = true;
}

void VEXO_Input::ResetInputs() {
    // A new record rather than a cleared one: the old one may be shared with the hub, whose values
    // must stay.
    inputs = std::make_shared<VEXO_Inputs>();
    throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = 0;
    playersSteering = 0;
}

void VEXO_Input::ResetSteeringCurve() {
    steeringCurve = {{0, 1, 0, -0.0135f}, {100, 0.2f, -0.0015f, -0.001f}, {200, 0.15f}};
}

float VEXO_Input::ApplyDeadzone(float input, float deadzone) {
    if (std::abs(input) < deadzone) return 0;
    // With a dead zone of 0.05, an input of 0.525 gives 0.475 / 0.95 = 0.5. A dead zone of 1 would
    // divide by zero.
    return Sign(input) * (std::abs(input) - deadzone) / (1 - deadzone);
}

void VEXO_Input::OnEnable() {
    VEXO_Component::OnEnable();
    const VEXO_CarController* car = CarController();
    if (!car) return;
    // Remembered here so that the first frame doesn't take the present state for a change of
    // control and drop the record.
    oldCanControl = car->canControl;
    oldExternalControl = car->externalControl;
    ListenToButtons();
}

void VEXO_Input::OnFrame() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    ChooseRecord(*car);
    ApplyDeadzones();
    if (!overrideExternalInputs) ApplyCorrections(*car);
}

void VEXO_Input::OnDisable() {
    VEXO_Component::OnDisable();
    listener.reset();
}

void VEXO_Input::TakeSlot(VEXO_CarController& car) {
    car.Inputs.Set(this);
}

void VEXO_Input::ChooseRecord(const VEXO_CarController& car) {
    // Drops an overriding record as well; the last line of this method then supplies an empty one,
    // since ApplyDeadzones reads the record without a check.
    if (car.canControl != oldCanControl || car.externalControl != oldExternalControl) inputs = nullptr;
    oldCanControl = car.canControl;
    oldExternalControl = car.externalControl;

    // A record that stands in for the hub's, as a hold at a standstill does, is still the player's steering.
    isPlayers = car.IsControllableByPlayer();
    if (isPlayers && !overridePlayerInputs) inputs = VEXOInputManager().inputs;
    if (!inputs) inputs = std::make_shared<VEXO_Inputs>();
}

void VEXO_Input::ApplyDeadzones() {
    throttleInput = ApplyDeadzone(inputs->throttleInput, throttleDeadzone);
    brakeInput = ApplyDeadzone(inputs->brakeInput, brakeDeadzone);
    // A racing wheel reports up to 5, so that a fifth of its travel is full lock.
    steerInput = Clamp(ApplyDeadzone(inputs->steerInput, steeringDeadzone), -1, 1);
    steerInput = FollowPlayer(steerInput);
    clutchInput = ApplyDeadzone(inputs->clutchInput, clutchDeadzone);
    handbrakeInput = ApplyDeadzone(inputs->handbrakeInput, handbrakeDeadzone);
    nosInput = ApplyDeadzone(inputs->nosInput, nosDeadzone);
}

float VEXO_Input::FollowPlayer(float wanted) {
    if (!isPlayers) return playersSteering = wanted;
    // Back towards the middle, and across it, at the quicker rate.
    const bool isComingOn = std::abs(wanted) > std::abs(playersSteering) && wanted * playersSteering >= 0;
    // In a frame of 0.02 s the default rates allow steps of 0.1 on and 0.4 off. From 0.6 towards
    // -1 the steering goes to 0.2, -0.2 and then, coming on again, -0.3.
    const float rate = isComingOn ? steeringRise : steeringFall;
    playersSteering = rate > 0 ? MoveTowards(playersSteering, wanted, rate * Time::Delta()) : wanted;
    return playersSteering;
}

void VEXO_Input::ApplyCorrections(VEXO_CarController& car) {
    if (autoReverse) ReverseAutomatically(car);
    if (cutThrottleWhenShifting && car.shiftingNow) throttleInput = 0;
    if (inverseThrottleBrakeOnReverse) SwapPedalsInReverse(car);
    if (counterSteering) CounterSteer(car);
    if (steeringLimiter && car.AbsoluteSpeed() >= kLimiterFromKmh) LimitSteering(car);
    // Comes last, so it scales the counter steering too: at 100 km/h the default curve leaves a
    // fifth of the total.
    if (!steeringCurve.Keys().empty()) steerInput *= steeringCurve.Evaluate(car.AbsoluteSpeed());
}

void VEXO_Input::ReverseAutomatically(VEXO_CarController& car) {
    VEXO_Gearbox* gearbox = car.Gearbox();
    if (!gearbox || gearbox->transmissionType != TransmissionType::Automatic || car.shiftingNow) return;
    // Speed is negative when going backwards, so a held brake keeps reverse engaged at any reverse
    // speed. Once it is let go at -10 km/h, say, gear 0 waits until the car has slowed to -3.
    if (car.speed <= kStandstillKmh && inputs->brakeInput >= kBrakeThatReverses) {
        if (!car.reversingNow) gearbox->ShiftReverse();
    } else if (car.speed >= -kStandstillKmh && car.reversingNow) {
        gearbox->ShiftToGear(0);
    }
}

void VEXO_Input::SwapPedalsInReverse(VEXO_CarController& car) {
    if (!car.reversingNow) return;
    const VEXO_Gearbox* gearbox = car.Gearbox();
    // A car without a gearbox still swaps its pedals.
    if (gearbox && gearbox->transmissionType != TransmissionType::Automatic) return;
    throttleInput = inputs->brakeInput;
    brakeInput = inputs->throttleInput;
}

void VEXO_Input::CounterSteer(VEXO_CarController& car) {
    const VEXO_Axle* front = car.FrontAxle();
    const float slip = front ? front->SidewaysSlipSum() / 2 : 0;
    // The correction gets only the steering range still free, so the sum stays within -1..1.
    // Steering 0.5 with slip 0.4 and factor 0.5 gives 0.5 + 0.5 * 0.2 = 0.6; at full lock nothing
    // is added.
    steerInput += (1 - std::abs(steerInput)) * Clamp(slip * counterSteerFactor, -1, 1);
    if (std::abs(steerInput) < kSmallestCounterSteer) steerInput = 0;
}

void VEXO_Input::LimitSteering(VEXO_CarController& car) {
    const float slip = MeanSlipOfSteeredWheels(car);
    // A slip of -0.3 caps positive steering at 0.7 and leaves negative steering free; a slip of 1
    // or more allows none on the capped side.
    const float limit = 1 - std::min(std::abs(slip), 1.0f);
    if (slip < 0) steerInput = Clamp(steerInput, -1, limit);
    if (slip > 0) steerInput = Clamp(steerInput, -limit, 1);
}

}  // namespace ll
