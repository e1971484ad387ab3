/*
 * Circles a showroom target by drag, by itself while orbitingNow is set, or both. The inputs add
 * to the same two angles, from which OnLateFrame builds the pose.
 */
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerHandler.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

constexpr float kDragScale = 0.02f;
constexpr float kSmoothRate = 10;

}  // namespace

void VEXO_ShowroomCamera::OnDrag(const PointerEvent& data) {
    orbitX += data.delta.x * dragSpeed * kDragScale;
    orbitY -= data.delta.y * dragSpeed * kDragScale;
}

float VEXO_ShowroomCamera::ClampAngle(float angle, float min, float max) {
    // Takes off one turn at most, so 370 becomes 10, before the limits apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void VEXO_ShowroomCamera::OnFrame() {
    // A showroom has no driven car to ask for the input hub.
    VEXO_InputManager::Instance();
}

void VEXO_ShowroomCamera::OnLateFrame() {
    if (!target) {
        Log::Warning("Camera target not found!");
        // Switching itself off keeps the warning from being repeated every frame.
        SetEnabled(false);
        return;
    }
    if (orbitingNow) orbitX += Time::Delta() * orbitSpeed;
    orbitY = ClampAngle(orbitY, minY, maxY);

    const Quat rotation = Euler(orbitY, orbitX, 0);
    const Point position = target->Position() - rotation * kForward * distance;
    // Unscaled time lets the easing go on while game time is slowed or stopped; a share of 1 jumps
    // straight to the pose.
    const float share = smooth ? kSmoothRate * Time::UnscaledDelta() : 1;
    Owner().SetPose(Lerp(Owner().Position(), position, share), Slerp(Owner().Rotation(), rotation, share));
}

}  // namespace ll
