#include "vehicle/input/camera/VEXO_CameraCarSelection.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll {

void VEXO_CameraCarSelection::OnEnable() {
    if (target) {
        Owner().SetPosition(target->Position() + (Owner().Forward() + Owner().Right() / 2.0f) * distance);
        Owner().LookAt(target->Position());
    }
    yaw = EulerAngles(Owner().Rotation()).y;
}

void VEXO_CameraCarSelection::OnLateFrame() {
    if (!target) return;
    yaw += speed / 2 * Time::Delta();
    const Quat rotation = Euler(angle, yaw, 0);
    Owner().SetPose(target->Position() - rotation * kForward * distance, rotation);
}

}  // namespace ll
