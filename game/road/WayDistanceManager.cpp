/*
 * Waits for a car to exist, then keeps its farthest distance from the start current.
 */
#include "game/road/WayDistanceManager.h"

#include "game/road/car/CarManagement.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

void WayDistanceManager::OnCreate() {
    Instance = this;
    Run(WaitForCar());
}

Routine WayDistanceManager::WaitForCar() {
    co_await Until([] { return PlayerCar() != nullptr; });
    car = PlayerCar();
}

int WayDistanceManager::WayDistance() const {
    return RoundToInt(maxCurrentDistance);
}

void WayDistanceManager::UpdateMaxDistance() {
    if (!car || !startWayPoint) return;
    // The maximum means that turning back costs nothing: 120 m out and back to 80 still gives 120.
    maxCurrentDistance = std::max(maxCurrentDistance, Distance(startWayPoint->Position(), car->Owner().Position()));
}

}  // namespace ll
