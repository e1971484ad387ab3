/*
 * Turns a finger's circling motion into a steering value. The pointer events only record the touch
 * and whether the wheel is held; the late frame then adds the finger's change of angle or swings
 * the wheel back, rotates the object and derives the input from the angle. Angles build up from
 * one frame to the next, so the wheel can turn further than the half circle that TouchAngle can
 * tell apart.
 */
#include "vehicle/input/VEXO_UI_SteeringWheelController.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"

namespace ll {
namespace {

constexpr float kInputSteps = 100;
constexpr float kDegreesPerResetSpeed = 100;

}  // namespace

float VEXO_UI_SteeringWheelController::GetSteeringWheelInput() const {
    // Rounds to hundredths: 100 of 270 degrees is 37.04 steps, which gives 0.37. The maximum angle
    // must not be 0.
    return static_cast<float>(RoundToInt(steeringWheelAngle / steeringWheelMaximumsteerAngle * kInputSteps)) /
           kInputSteps;
}

void VEXO_UI_SteeringWheelController::OnCreate() {
    steeringWheelTexture = Owner().Get<Image>();
    steeringWheelRect = Owner().Get<UiRect>();
    steeringWheelCanvasGroup = Owner().Get<CanvasGroup>();
    eventTrigger = Owner().Get<EventTrigger>();
    if (!eventTrigger) return;
    eventTrigger->onPointerDown.Add(this, &VEXO_UI_SteeringWheelController::Grab);
    eventTrigger->onDrag.Add(this, [this](const PointerEvent& event) { steeringWheelTouchPos = event.position; });
    eventTrigger->onEndDrag.Add(this, [this](const PointerEvent&) { steeringWheelPressed = false; });
}

void VEXO_UI_SteeringWheelController::OnLateFrame() {
    const bool complete = steeringWheelCanvasGroup && steeringWheelRect;
    if (steeringWheelTexture) steeringWheelTexture->SetEnabled(complete);
    if (!complete) return;

    if (steeringWheelPressed) {
        FollowTouch();
    } else {
        SwingBack();
    }
    // Negated because steeringWheelAngle counts right as positive, while a turn about z counts
    // left.
    Owner().SetLocalRotation(Euler(0, 0, -steeringWheelAngle));
    input = GetSteeringWheelInput();
}

void VEXO_UI_SteeringWheelController::Grab(const PointerEvent& event) {
    // Measured anew each time: the window may have been resized.
    if (steeringWheelRect) steeringWheelCenter = steeringWheelRect->ScreenCenter();
    steeringWheelPressed = true;
    steeringWheelTouchPos = event.position;
    // Starts from the finger's present angle, so that the wheel does not jump to the finger on the
    // first frame.
    steeringWheelTempAngle = TouchAngle();
}

// Leaves the angle alone: the input drops to 0 at once, but the wheel swings back over the next
// late frames.
void VEXO_UI_SteeringWheelController::LetGo() {
    steeringWheelPressed = false;
    input = 0;
}

void VEXO_UI_SteeringWheelController::FollowTouch() {
    const float steeringWheelNewAngle = TouchAngle();
    // Close to the centre a tiny movement swings the angle widely, so it does not turn the wheel.
    if (Length(steeringWheelTouchPos - steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
        const float change = steeringWheelNewAngle - steeringWheelTempAngle;
        // The angle from straight up grows clockwise on the right half and shrinks clockwise on
        // the left. Going from 80 to 90 on the right adds 10; going from 100 to 90 on the left is
        // a change of -10, which also adds 10.
        steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? change : -change;
    }
    steeringWheelAngle = Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    // Kept up to date even inside the dead zone, so that leaving it causes no jump.
    steeringWheelTempAngle = steeringWheelNewAngle;
}

void VEXO_UI_SteeringWheelController::SwingBack() {
    // With a speed of 20 the wheel turns 2000 degrees a second, 40 in a frame of 0.02 s, and snaps
    // to 0 once it is within 20 degrees.
    const bool snaps = std::abs(steeringWheelResetPosSpeed) > std::abs(steeringWheelAngle);
    const float step = steeringWheelResetPosSpeed * kDegreesPerResetSpeed * Time::Delta();
    steeringWheelAngle = snaps ? 0 : MoveTowards(steeringWheelAngle, 0, step);
}

float VEXO_UI_SteeringWheelController::TouchAngle() const {
    return Angle(kUp, Vec3(steeringWheelTouchPos - steeringWheelCenter, 0));
}

}  // namespace ll
