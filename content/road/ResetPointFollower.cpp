#include "content/road/ResetPointFollower.h"

#include <cmath>

#include "content/road/Course.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "platform/core/Object.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll::road {

namespace {

/// The van's middle this far ahead of the point leaves room for its nose short of whatever it met.
constexpr double kShortOfVan = 4;
constexpr float kUpright = 0.9f;
/// Higher or lower than the road by this much, the van is not on it.
constexpr double kOffTheRoad = 2;

}  // namespace

void ResetPointFollower::OnFrame() {
    WayPiece* current = WaySpawnManager::Instance ? WaySpawnManager::Instance->GetCurrentWayPiece() : nullptr;
    Object* point = current ? current->resetCarPoint.Get() : nullptr;
    if (!point) return;
    if (piece.Get() != current) {
        piece = current;
        reached = point->Position().z;
    }

    VEXO_CarController* car = PlayerCar();
    if (!car || !car->IsGrounded() || car->Owner().Up().y < kUpright) return;
    const Point van = car->Owner().Position();
    const double z = van.z - kShortOfVan;
    if (z <= reached) return;
    const std::optional<Point> below = CentreLineAt(van.z);
    if (!below || std::abs(van.x - below->x) > kAsphaltHalfWidth || std::abs(van.y - below->y) > kOffTheRoad) return;
    const std::optional<Point> at = CentreLineAt(z), behind = CentreLineAt(z - 1), ahead = CentreLineAt(z + 1);
    if (!at || !behind || !ahead) return;

    reached = z;
    point->SetPose(*at + kUp * kResetLift, LookRotation(Normalized(*ahead - *behind)));
}

}  // namespace ll::road
