/*
 * Adds to a yaw every late frame and sets the object on a circle round the target, facing it.
 * OnEnable takes up a first pose and reads the angles from it, so the circling starts there.
 */
#include "vehicle/input/camera/VEXO_CameraCarSelection.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll {

void VEXO_CameraCarSelection::OnEnable() {
    if (target) {
        Owner().SetPosition(target->Position() + (Owner().Forward() + Owner().Right() / 2.0f) * distance);
        Owner().LookAt(target->Position());
    }
    const Vec3 angles = EulerAngles(Owner().Rotation());
    x = angles.y;
    y = angles.x;
}

void VEXO_CameraCarSelection::OnLateFrame() {
    if (!target) return;
    x += speed / 2 * Time::Delta();
    y = angle;
    const Quat rotation = Euler(y, x, 0);
    Owner().SetPose(target->Position() - rotation * kForward * distance, rotation);
}

}  // namespace ll
