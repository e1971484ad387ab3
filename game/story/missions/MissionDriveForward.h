#pragma once

#include "game/story/Mission.h"
#include "platform/core/Template.h"

namespace ll {

/// Take the car a distance, in a straight line, from where it stands at the start.
class MissionDriveForward : public Mission {
public:
    int distanceToDrive = 2000;  ///< m
    Template<> pointToCountDistance;

    void OnFrame() override;

private:
    void SetUp() override;
    void CleanUp() override;

    Ref<Object> distancePoint;
    Ref<Object> carPosition;
};

}  // namespace ll
