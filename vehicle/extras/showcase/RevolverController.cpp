#include "vehicle/extras/showcase/RevolverController.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll {
namespace {

constexpr float kFullTurn = 360;
constexpr float kChamberAngle = 60;
constexpr float kCylinderSpeed = 100;  // degrees a second
/// An angle that is read back from a rotation may fall this far short of what was set.
constexpr float kRounding = 0.01f;

}  // namespace

void RevolverController::RotateCyl() {
    const float yaw = Repeat(EulerAngles(cylTr->LocalRotation()).y + kRounding, kFullTurn);
    if (endAngle == kFullTurn && yaw < kChamberAngle) endAngle = 0;

    rotatingCyl = yaw < endAngle;
    if (rotatingCyl) {
        cylTr->SetLocalRotation(RotateTowards(cylTr->LocalRotation(), Yaw(endAngle), kCylinderSpeed * Time::Delta()));
    } else {
        endAngle += kChamberAngle;
    }
}

void RevolverController::OnFrame() {
    if (rotatingRev) Owner().SetLocalRotation(Owner().LocalRotation() * Yaw(revRotSpeed * Time::Delta()));
    if (rotatingCyl) RotateCyl();
}

}  // namespace ll
