/*
 * Drops a marker where the car stands, and finishes the mission once the car is far enough from
 * it.
 */
#include "game/story/missions/MissionDriveForward.h"

#include "game/road/car/CarManagement.h"
#include "platform/core/Log.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

void MissionDriveForward::SetUp() {
    missionValues = "0 m";
    const VEXO_CarController* car = PlayerCar();
    // Without a car there is no marker, and OnFrame does nothing.
    if (!car) return;
    carPosition = car->Owner();
    distancePoint = pointToCountDistance.Instantiate(carPosition->Position(), carPosition->Rotation());
}

void MissionDriveForward::OnFrame() {
    if (!IsUnderWay() || !distancePoint || !carPosition) return;
    const float driven = Distance(distancePoint->Position(), carPosition->Position());
    // The fraction is cut off: of 2000 m, 150.7 driven shows 1850 m.
    ShowProgress(fmt::format("{} m", distanceToDrive - static_cast<int>(driven)));
    if (driven >= static_cast<float>(distanceToDrive)) FinishMission();
}

void MissionDriveForward::FinishMission() {
    if (distancePoint) distancePoint->Destroy();
    Mission::FinishMission();
}

}  // namespace ll
