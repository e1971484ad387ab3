#pragma once

#include "game/story/Mission.h"
#include "platform/core/Template.h"

namespace ll {

/// Take the car a distance, in a straight line, from where it stands at the start.
class MissionDriveForward : public Mission {
public:
    int distanceToDrive = 2000;  ///< m
    Template<> pointToCountDistance;

    /// The marker goes before the finish is announced.
    void FinishMission() override;

    void OnFrame() override;

private:
    bool SetsUpBeforeAnnouncing() const override { return true; }
    void SetUp() override;

    Ref<Object> distancePoint;
    Ref<Object> carPosition;
};

}  // namespace ll
