/*
 * Plays the story mission by mission, turning each mission id into the robot's actions for it.
 * PlayUpTo repeats PlayMission, which waits for the start unless the van is rolling, lets Play
 * choose the actions and waits for the mission to report its end. Missions with no case of their
 * own go to Journey, which drives on. Success travels as a bool: the first step that fails ends
 * the chain, and the steps after it are not tried.
 */
#include "tests/playtest/robot/StoryPlayer.h"

#include <fmt/core.h>

#include "content/items/Items.h"
#include "content/story/Story.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/enemies/EnemyController.h"
#include "game/story/MissionManager.h"
#include "game/story/dialogue/DialogueManager.h"
#include "game/story/dialogue/LeaderDialogue.h"
#include "game/story/missions/MissionFillCar.h"
#include "game/story/missions/MissionFindKey.h"
#include "game/story/missions/MissionFixRadio.h"
#include "game/story/missions/MissionGrabAxe.h"
#include "game/story/missions/MissionGrabRevolver.h"
#include "game/story/missions/MissionGrabSupplies.h"
#include "game/story/missions/MissionInsertAccumulator.h"

namespace ll {

namespace {

constexpr double kLongestBroadcast = 60;  // s

// A mission of another type makes this throw std::bad_cast, so a case in Play must name the type
// that belongs to its id.
template <class Type>
const Type& As(const Mission& mission) {
    return dynamic_cast<const Type&>(mission);
}

}  // namespace

// The id is read afresh each round; when the story is already there or beyond, this returns true
// without playing.
bool StoryPlayer::PlayUpTo(int missionID) {
    while (MissionManager::Instance->CurrentMissionID() < missionID) {
        if (!PlayMission()) return false;
    }
    return true;
}

bool StoryPlayer::PlayMission() {
    const MissionManager& manager = *MissionManager::Instance;
    const Mission& mission = *manager.GetCurrentMission(manager.CurrentMissionID());
    const auto hasStarted = [&mission] { return mission.IsStarted(); };
    const auto hasEnded = [&mission] { return mission.IsFinished(); };
    // Nobody stops the van to wait for an announcement.
    const bool isRolling = IsPlayerInCar() && mission.missionID > story::kDriveForward;
    return (isRolling || robot.WaitFor("the mission to start", hasStarted)) && Play(mission) &&
           robot.WaitFor("the mission to end", hasEnded);
}

bool StoryPlayer::Play(const Mission& mission) {
    switch (mission.missionID) {
        case story::kFindKey: return robot.Use(As<MissionFindKey>(mission).key->Owner());
        case story::kInsertAccumulator: {
            const auto& repair = As<MissionInsertAccumulator>(mission);
            return Fetch(repair.accumItem->Owner(), repair.insertTrigger->Owner());
        }
        case story::kFillCar: return FillCar(mission);
        case story::kGrabSupplies: {
            const auto& packing = As<MissionGrabSupplies>(mission);
            return Fetch(packing.suppliesBox->Owner(), packing.placeTrigger->Owner());
        }
        case story::kGrabAxe: return robot.Use(As<MissionGrabAxe>(mission).startAxe->Owner());
        case story::kGrabRevolver: {
            const auto& arming = As<MissionGrabRevolver>(mission);
            return robot.Use(arming.revolver->Owner()) && robot.Use(arming.firstAid->Owner());
        }
        case story::kHitTheRoad: return robot.Board();
        case story::kFixRadio: return FixRadio(mission);
        case story::kTalkToTownBoss: return TalkToLeader();
        default: return Journey(mission);
    }
}

// The kind is read before Take, so Use does not depend on what becomes of the item once it is
// lifted.
bool StoryPlayer::Fetch(const Object& item, const Object& place) {
    const ObjectData* kind = item.Require<PickableObject>().objectData;
    return robot.Take(item) && robot.Use(place, kind);
}

bool StoryPlayer::FillCar(const Mission& mission) {
    const auto& filling = As<MissionFillCar>(mission);
    const Object& filler = mission.Owner().GetInChildren<StartFillCarTrigger>()->Owner();
    // One can at a time: all_of stops at the first failure, and the second can is fetched only
    // once the first Ref reads empty, which marks the end of the pour.
    return std::ranges::all_of(std::array{filling.canister1, filling.canister2}, [&](const Ref<StartCanister>& can) {
        return Fetch(can->Owner(), filler) && robot.WaitFor("the pour", [&can] { return !can; });
    });
}

bool StoryPlayer::FixRadio(const Mission& mission) {
    // The debug start leaves the transistor lying in the yard.
    if (!senses::SlotOf(items::Transistor()) && !robot.Take(FindInScene<RadioTransistor>()->Owner())) return false;
    const Object& radio = *As<MissionFixRadio>(mission).radioFixTrigger;
    if (!robot.Approach(radio)) return false;
    // The broadcast holds the walker still, so nobody may be after them.
    while (const EnemyController* enemy = senses::Pursuer()) {
        // The fight may have led the walker away, so the radio is approached again before the next
        // look for a pursuer.
        if (!robot.Kill(enemy, WeaponType::Colt) || !robot.Approach(radio)) return false;
    }
    return robot.Use(radio, items::Transistor()) &&
           robot.WaitFor(
               "the broadcast", [&mission] { return mission.IsFinished(); }, kLongestBroadcast);
}

// Parks 6 m short of the leader along z, at 494 for one at 500, then gives Answer1 to up to 20
// lines, with 2 seconds for each. Errands come last, as the van is parked and the walker is
// already out.
bool StoryPlayer::TalkToLeader() {
    constexpr double kParkShort = 6;  // m
    constexpr double kReadingSeconds = 2;
    constexpr int kMostLines = 20;
    const Object& leader = FindInScene<LeaderDialogueTrigger>()->Owner();
    if (!robot.Board() || !robot.DriveTo(leader.Position().z - kParkShort) || !robot.GetOut() || !robot.Use(leader)) {
        return false;
    }
    for (int line = 0; line < kMostLines && DialogueManager::Instance->CurrentDialogueHolder(); ++line) {
        robot.Wait(kReadingSeconds);
        if (!robot.Press("Answer1")) return false;
    }
    return RunErrands();
}

}  // namespace ll
