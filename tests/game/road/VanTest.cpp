#include "content/road/Pieces.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/car/RadioController.h"
#include "game/road/props/TraderTrigger.h"
#include "platform/audio/AudioSource.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

using hands::Press;

class VanTest : public GameTest {
protected:
    VanTest() { Begin(); }

    void Walk(double seconds) {
        hands::Hold(Key::W);
        RunSeconds(seconds);
        hands::Release(Key::W);
        RunSeconds(0.2);
    }

    void Board() {
        StandByVan(places.standPoint);
        LookAt(*FindInScene<SitInCarTrigger>());
        Press(Key::F);
        ASSERT_TRUE(IsPlayerInCar());
    }

    const models::CamperFittings& places = models::GetCamperFittings();
};

TEST_F(VanTest, TheWalkerStepsInOnlyThroughTheOpenDoor) {
    const auto walkIn = [&] {
        LookAt(Van().TransformPoint({0, 1.6f, places.doorstep.z}));
        Walk(0.7);
        return Van().InverseTransformPoint(Walker().Position());
    };
    StandByVan(places.doorstep);
    EXPECT_GT(walkIn().x, 1.1f);

    StandByVan(places.doorstep + kRight * 0.4f);
    LookAt(*FindInScene<OpenCarDoor>());
    Press(Key::F);
    RunSeconds(1.1);
    const Vec3 inside = walkIn();
    EXPECT_LT(inside.x, 0.7f);
    EXPECT_NEAR(inside.y, places.standPoint.y, 0.1f);
}

TEST_F(VanTest, BoardingHandsOverTheControlsAndGettingOutNeedsAStandstill) {
    std::vector<bool> inCarAsHandlersSawIt;
    const auto note = [&] { inCarAsHandlersSawIt.push_back(IsPlayerInCar()); };
    ControllerChanger::Instance->OnPlayerEnterCar.Add(&Van(), note);
    ControllerChanger::Instance->OnPlayerExitCar.Add(&Van(), note);
    const Point parked = Van().Position();

    Board();
    EXPECT_FALSE(Walker().IsActive() || Shows("Slot1"));
    Walk(4);
    EXPECT_GT(Distance(Van().Position(), parked), 3);
    Press(Key::F);
    EXPECT_TRUE(IsPlayerInCar());

    hands::Hold(Key::Space);
    ASSERT_TRUE(RunUntil([] { return Shows("Get out"); }, 8));
    Press(Key::F);
    RunSeconds(1);
    EXPECT_FALSE(IsPlayerInCar());
    EXPECT_TRUE(PlayerCar()->engineRunning);
    EXPECT_LT(Distance(Walker().Position(), Van().TransformPoint(places.standPoint)), 0.4f);
    EXPECT_THAT(inCarAsHandlersSawIt, testing::ElementsAre(false, true));
}

TEST_F(VanTest, WhatIsDroppedInTheVanRidesAlongAndAnItemFrozenThereIsNoAnchor) {
    StandByVan(places.standPoint);
    LookAt(Van().TransformPoint({0, 1.5f, -2}));
    const auto loose = Take("fuel");
    Press(Key::G);
    RunSeconds(1);
    Offer("watch");
    const Point parked = Van().Position();
    Board();
    Walk(5);
    EXPECT_GT(Distance(Van().Position(), parked), 20);
    EXPECT_LT(Distance(loose->Owner().Position(), Van().Position()), 3.5f);
}

TEST_F(VanTest, TheResetPutsTheVanOnTheRoadAndThenMakesItselfWait) {
    Board();
    const Object& point = *WaySpawnManager::Instance->GetCurrentCarResetPoint();
    const auto resetsFromItsRoof = [&] {
        Van().Require<RigidBody>().SetPose(point.Position() + Vec3{0, 4, -6}, Euler(0, 0, 180));
        Van().Require<RigidBody>().SetVelocity(kRight * 20.0f);
        Press(Key::Backspace);
        RunSeconds(0.2);
        return Distance(Van().Position(), point.Position()) < 1 && Van().Up().y > 0.9f;
    };
    EXPECT_TRUE(resetsFromItsRoof());
    EXPECT_FALSE(resetsFromItsRoof());
    RunSeconds(10);
    EXPECT_TRUE(resetsFromItsRoof());
}

TEST_F(VanTest, TheNewestSpawnTriggerIsAWallOnFoot) {
    Board();
    WaySpawnManager& road = *WaySpawnManager::Instance;
    road.SpawnNextPiece(*road.GetLastWayPiece());
    RunSeconds(0.5);
    Press(Key::F);

    const Object& wall = road.GetLastWayPiece()->Owner().GetInChildren<SpawnPieceTrigger>()->Owner();
    const double z = wall.Require<Collider>().GetBounds().min.z;
    StandAt(*road::CentreLineAt(z - 2));
    LookAt(Eye().Position() + kForward);
    Walk(2);
    EXPECT_LT(Walker().Position().z, z);
    EXPECT_TRUE(Shows("NoWayWithoutRV"));
}

TEST_F(VanTest, TradersComeAtEveryMultipleOfTheirDistanceAndCatchUp) {
    WaySpawnManager& road = *WaySpawnManager::Instance;
    road.distanceBeforeTrader = 500;
    RigidBody& body = Van().Require<RigidBody>().SetKinematic(true);
    const Point start = Van().Position();
    std::vector<bool> traders;
    for (const float distance : {499.0f, 1100.0f, 1100.0f, 1100.0f, 1500.0f}) {
        body.SetPosition(start + kUp * distance);
        RunFrames(3);
        road.SpawnNextPiece(*road.GetLastWayPiece());
        traders.push_back(road.GetLastWayPiece()->Owner().GetInChildren<TraderTrigger>() != nullptr);
    }
    EXPECT_THAT(traders, testing::ElementsAre(false, true, true, false, true));
}

TEST_F(VanTest, AQueuedPieceGoesBeforeADueTraderWhoComesNext) {
    WaySpawnManager& road = *WaySpawnManager::Instance;
    road.distanceBeforeTrader = 500;
    RigidBody& body = Van().Require<RigidBody>().SetKinematic(true);
    body.SetPosition(Van().Position() + kUp * 600.0f);
    RunFrames(3);
    road.SpawnUniqueWayPieceEvent(road::FirstPieces().back());
    std::vector<std::string> placed;
    for (int i = 0; i < 3; ++i) {
        road.SpawnNextPiece(*road.GetLastWayPiece());
        const Object& piece = road.GetLastWayPiece()->Owner();
        placed.push_back(piece.GetInChildren<TraderTrigger>() ? "trader" : piece.Name());
    }
    EXPECT_EQ(placed.at(0), road::FirstPieces().back().Name());
    EXPECT_EQ(placed.at(1), "trader");
    EXPECT_NE(placed.at(2), "trader");
}

TEST_F(VanTest, TheRadioHissesUntilItIsTunedAndThenPlaysTuneAfterTune) {
    const RadioController& radio = *FindInScene<RadioController>();
    const AudioSource& speaker = *radio.radioSource;
    StandByVan(places.standPoint);
    LookAt(*FindInScene<RadioControlTrigger>());
    Press(Key::F);

    ASSERT_TRUE(hands::ClickWidget("Search"));
    EXPECT_FALSE(speaker.IsPlaying());
    ASSERT_TRUE(hands::ClickWidget("On / off"));
    EXPECT_EQ(speaker.clip, radio.whiteNoise);

    ASSERT_TRUE(hands::ClickWidget("Search"));
    EXPECT_THAT(radio.searchClips, testing::Contains(speaker.clip));
    for (int i = 0; i < 2; ++i) {
        RunSeconds(speaker.clip->Length() + 0.2);
        EXPECT_THAT(radio.musicTracks, testing::Contains(speaker.clip));
        EXPECT_TRUE(speaker.IsPlaying());
    }

    hands::Slide(hands::FindWidget("Volume")->Require<Slider>(), 0.25f);
    EXPECT_NEAR(speaker.volume, 0.25f, 0.01f);
    ASSERT_TRUE(hands::ClickWidget("On / off"));
    RunSeconds(0.5);
    EXPECT_FALSE(speaker.IsPlaying());
}

}  // namespace

}  // namespace ll
