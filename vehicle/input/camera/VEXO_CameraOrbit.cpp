#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerHandler.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/VEXO_InputManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

constexpr float kOrbitResetSeconds = 2;
constexpr float kOrbitResetsFromKmh = 10;
constexpr float kPixelsPerOrbitSpeed = 1000;

}  // namespace

void VEXO_Camera::OnDrag(const PointerEvent& data) {
    if (!useOrbitOnlyHolding) return;
    orbitX += data.delta.x * orbitXSpeed / kPixelsPerOrbitSpeed;
    orbitY -= data.delta.y * orbitYSpeed / kPixelsPerOrbitSpeed;
    SmoothOrbit();
    orbitResetTimer = kOrbitResetSeconds;
}

void VEXO_Camera::ReadOrbitInput() {
    const VEXO_Inputs* inputs = VEXO_InputManager::Instance().inputs.get();
    if (!useOrbitOnlyHolding && inputs) {
        // The cursor is free while driving, and on its way to a button it must not swing the view. The record may be
        // a frame old, so the mouse's motion of the last frame counts too.
        const bool mouseMoves = Input::MouseDelta() != Vec2{};
        const bool isFromMouse = std::exchange(mouseMovedLastFrame, mouseMoves) || mouseMoves;
        if ((orbitHolding && !IsMouseOverWidget()) || !isFromMouse) {
            orbitX += inputs->mouseInput.x;
            orbitY -= inputs->mouseInput.y;
        }
    }
    SmoothOrbit();
}

void VEXO_Camera::SmoothOrbit() {
    orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
    orbitX_Smoothed = Lerp(orbitX_Smoothed, orbitX, Time::Delta() * orbitSmooth);
    orbitY_Smoothed = Lerp(orbitY_Smoothed, orbitY, Time::Delta() * orbitSmooth);
}

void VEXO_Camera::ORBIT() {
    if (orbitX != oldOrbitX) {
        // An orbit starts from where the camera looks. A yaw of exactly 0 would read as no orbit at all.
        const bool begins = oldOrbitX == 0 && cameraMode != CameraMode::FPS;
        const float yaw = begins ? OrbitYawOfPresentView() : 0;
        if (yaw != 0) orbitX = orbitX_Smoothed = yaw;
        oldOrbitX = orbitX;
        orbitResetTimer = kOrbitResetSeconds;
    }
    if (orbitY != oldOrbitY) {
        oldOrbitY = orbitY;
        orbitResetTimer = kOrbitResetSeconds;
    }
    orbitResetTimer = std::max(orbitResetTimer - Time::Delta(), 0.0f);
    if (orbitReset && Car().AbsoluteSpeed() >= kOrbitResetsFromKmh && orbitResetTimer <= 0) orbitX = orbitY = 0;
}

float VEXO_Camera::OrbitYawOfPresentView() const {
    const float yaw = EulerAngles(Owner().Rotation()).y;
    const bool countsFromCar = cameraMode == CameraMode::TPS && tPSMode == TPSMode::TPS1 && TPSLockY;
    return countsFromCar ? DeltaAngle(EulerAngles(GetPlayerRotation()).y, yaw) : yaw;
}

}  // namespace ll
