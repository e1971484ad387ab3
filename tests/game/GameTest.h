#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/items/Items.h"
#include "content/road/Course.h"
#include "content/story/Story.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/PlayerStats.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/items/PickableObject.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/SavedData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "tests/playtest/robot/Robot.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

/// The real game scene. A test may set things down and skip ahead on the road; what the player does goes through
/// the keyboard and the mouse, which is a finger in the touch layout.
class GameTest : public testing::Test, protected TestWorld {
protected:
    explicit GameTest(WorldOptions options = {}) : TestWorld(std::move(options)) { InstallContent(); }
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    void Begin(int missionID = story::kMissionCount) {
        Service<story::DebugStart>().missionID = missionID;
        Scenes::Load("game");
        RunSeconds(0.5);
    }

    static Object& Walker() { return PlayerStats::Instance->Owner(); }
    static Object& Eye() { return *PlayerStats::Instance->playerCam; }
    static Object& Van() { return PlayerCar()->Owner(); }
    static float& Litres() { return FuelTankOf(PlayerCar())->fuelTankCapacity; }
    static bool Shows(std::string_view widget) { return hands::FindWidget(widget) != nullptr; }
    static Point MiddleOf(const Component& thing) { return thing.Owner().Require<Collider>().GetBounds().Center(); }

    /// The slots' kinds by their unique names, with "" for an empty one.
    static std::vector<std::string> Slots() {
        std::vector<std::string> names;
        for (const InventoryItem* slot : InventoryPanel::Instance->Slots()) {
            names.push_back(slot->IsEmpty() ? "" : slot->GetObjectData()->uniqueName);
        }
        return names;
    }

    static const items::CarriedKind& Kind(std::string_view uniqueName) {
        const auto isIt = [&](const items::CarriedKind& kind) { return kind.data.uniqueName == uniqueName; };
        return *std::ranges::find_if(items::CarriedKinds(), isIt);
    }

    void StandAt(const Point& feet) {
        Walker().SetPosition(feet + kUp * 0.05f);
        RunFrames(10);
    }

    /// Beside the van or in it, at a place in the van's own space.
    void StandByVan(const Vec3& place) { StandAt(Van().TransformPoint(place)); }

    void LookAt(const Point& target) {
        robot.LookAt(target);
        RunFrames();
    }
    void LookAt(const Component& thing) { LookAt(MiddleOf(thing)); }

    /// Skips along the road to something far off, and walks the rest.
    void GoTo(const Component& thing) {
        constexpr float kShortWalk = 50;
        const Point place = thing.Owner().Position();
        if (Distance(place, Walker().Position()) > kShortWalk) StandAt(*road::CentreLineAt(place.z));
        ASSERT_TRUE(robot.Approach(thing.Owner())) << robot.Trouble();
    }

    void Use(const Component& thing) {
        GoTo(thing);
        hands::Press(Key::F);
    }

    /// Hangs an item in the air in the middle of the view.
    Ref<PickableObject> Offer(std::string_view uniqueName) {
        const Point place = Eye().Position() + Eye().Forward() * 0.7f - kUp * 0.05f;
        const Ref<PickableObject> item = items::TemplateOf(Kind(uniqueName)).Instantiate(place);
        RunFrames();
        return item;
    }

    Ref<PickableObject> Take(std::string_view uniqueName) {
        const Ref<PickableObject> item = Offer(uniqueName);
        hands::Press(Key::E);
        RunSeconds(0.2);
        return item;
    }

    /// Has the next piece built, and puts van and walker just before it.
    void TravelOnePiece() {
        WaySpawnManager& road = *WaySpawnManager::Instance;
        road.SpawnNextPiece(*road.GetLastWayPiece());
        const Object& point = *road.GetCurrentCarResetPoint();
        Van().Require<RigidBody>().SetPose(point.Position(), point.Rotation());
        StandAt(point.Position() + kRight * 3.0f);
    }

    /// Travels until the newest piece holds an active T.
    template <class T>
    T& TravelTo() {
        const auto find = [] { return WaySpawnManager::Instance->GetLastWayPiece()->Owner().GetInChildren<T>(); };
        for (int i = 0; i < 100 && !find(); ++i) TravelOnePiece();
        return *Ref<T>(find());
    }

    Robot robot;
};

}  // namespace ll
