#pragma once

#include <optional>

#include "content/player/VanFittings.h"
#include "platform/core/Scenes.h"

namespace ll {
class WaySpawnManager;
}

namespace ll::story {

enum MissionId {
    kFindKey,
    kInsertAccumulator,
    kFillCar,
    kGrabSupplies,
    kGrabAxe,
    kGrabRevolver,
    kHitTheRoad,
    kDriveForward,
    kFindRadioDetail,
    kFixRadio,
    kReachTown,
    kTalkToTownBoss,
    kReachDesert,
    kMissionCount
};

/// Set `Service<story::DebugStart>().missionID` before the game scene loads to begin there; kMissionCount begins past
/// the story's end.
struct DebugStart {
    std::optional<int> missionID;
};

/// The thirteen missions, with the yard's story objects and the van's.
void AddStory(SceneBuilder& scene, const player::VanFittings& van, WaySpawnManager& road);

}  // namespace ll::story
