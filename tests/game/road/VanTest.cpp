/*
 * Drives, boards and walks round the camper van in a running game, by the keys a player would
 * press. The fixture begins the game and offers helpers to walk, to take the seat, to aim the van
 * at a roadside sign and to measure how near the eye comes to a mesh. The tests build on these to
 * check the doors, the camera, getting in and out, resets, the handbrake, the radio and the
 * engine, and also how the road lays traders and spare fuel as the van moves on. Places in and
 * about the van are mostly given in its own frame and turned into world points before use.
 */
#include "content/models/cars/CamperLayout.h"
#include "content/road/Course.h"
#include "content/road/Pieces.h"
#include "game/player/items/Items.h"
#include "game/road/House.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/Tags.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/car/RadioController.h"
#include "game/road/props/TraderTrigger.h"
#include "game/story/Indicator.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/Screenshot.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/render/Camera.h"
#include "tests/game/GameTest.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/drivetrain/VEXO_Clutch.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/input/VEXO_Input.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

using hands::Press;

/// The distance from `p` to the nearest of the mesh's triangles, both in the mesh's space.
float NearestToShell(const Vec3& p, const Mesh& shell) {
    // A mesh without triangles gives this largest float, which passes for very far away.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < shell.indices.size(); i += 3) {
        const Vec3 a = shell.positions[shell.indices[i]], b = shell.positions[shell.indices[i + 1]],
                   c = shell.positions[shell.indices[i + 2]];
        // The closest point of the triangle, by the regions of its corners and edges.
        const Vec3 ab = b - a, ac = c - a, ap = p - a;
        // d1 and d2 tell how far p lies along the two edges from a. If neither is positive, p is
        // behind that corner and a itself is the closest point.
        const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
        Vec3 closest = a;
        if (d1 > 0 || d2 > 0) {
            const Vec3 bp = p - b, cp = p - c;
            const float d3 = Dot(ab, bp), d4 = Dot(ac, bp), d5 = Dot(ab, cp), d6 = Dot(ac, cp);
            // These are in proportion to the weights of a, b and c at the point of the triangle's
            // plane below p. One that is not positive puts p on the outer side of the edge facing
            // that corner.
            const float va = d3 * d6 - d5 * d4, vb = d5 * d2 - d1 * d6, vc = d1 * d4 - d3 * d2;
            // Past b along ab, and no further along ac: the corner b is nearest. The next branch
            // is its mirror for c. The corners must be ruled out before the edges are tried.
            if (d3 >= 0 && d4 <= d3) {
                closest = b;
            } else if (d6 >= 0 && d5 <= d6) {
                closest = c;
            } else if (vc <= 0 && d1 >= 0 && d3 <= 0) {
                // d1 - d3 is the squared length of ab, so this is the share of the edge. With a at
                // 0, b at 2 and p above 0.5, d1 is 1 and d3 is -3, which gives 1/4 of the edge, at
                // 0.5.
                closest = a + ab * (d1 / (d1 - d3));
            } else if (vb <= 0 && d2 >= 0 && d6 <= 0) {
                closest = a + ac * (d2 / (d2 - d6));
            } else if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
                closest = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
            } else {
                const float sum = va + vb + vc;
                // Above the inside of the triangle: the weights of b and c, brought to a sum of
                // one with that of a, lead from a to the foot of the perpendicular.
                closest = a + ab * (vb / sum) + ac * (vc / sum);
            }
        }
        nearest = std::min(nearest, Length(p - closest));
    }
    return nearest;
}

class VanTest : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from a game just begun.
    VanTest() { Begin(); }

    // On foot this walks, and in the driver's seat it drives, since the same key is the throttle.
    // The last 0.2 s run with the key up, so that callers read the position after the release.
    void Walk(double seconds) {
        hands::Hold(Key::W);
        RunSeconds(seconds);
        hands::Release(Key::W);
        RunSeconds(0.2);
    }

    void Board() {
        // Starts from the standing place inside the van, so boarding does not depend on the side
        // door being open.
        StandByVan(places.standPoint);
        LookAt(*FindInScene<SitInCarTrigger>());
        Press(Key::F);
        ASSERT_TRUE(IsPlayerInCar());
    }

    /// Sets the van off at `speed` towards the first tall roadside sign, from 14 m short of it, and returns the sign.
    const RigidBody& DriveAtASign(float speed) {
        // A sign still stands while it is kinematic; a knocked one has been set loose. So a second
        // call in the same test passes over the sign that the first one felled. Extents are half
        // sizes: more than 1 means taller than 2 m.
        const auto isTallAndStanding = [](const Ref<RigidBody>& body) {
            if (!body->Owner().HasTag(tags::kCrashable) || !body->IsKinematic()) return false;
            return body->Owner().Require<Collider>().GetBounds().Extents().y > 1;
        };
        const auto bodies = FindAllInScene<RigidBody>();
        const auto found = std::ranges::find_if(bodies, isTallAndStanding);
        EXPECT_NE(found, bodies.end());
        const RigidBody& sign = **found;
        const Point target = sign.Owner().Require<Collider>().GetBounds().Center();

        Object& van = PlayerCar()->Owner();
        // The van itself is left out, or the ray down from above it would hit its roof rather than
        // the ground.
        const QueryFilter ground{kDefaultRaycastLayers, Triggers::Ignore, &van};
        const auto groundBelow = [&](const Point& place) {
            return Physics::Raycast(place + kUp * 30.0f, -kUp, 60, ground);
        };
        // The height of the van's origin over the ground where it stands now. It is kept at the
        // new place, with 0.2 m to spare so that the wheels do not start in the ground.
        const float ride = static_cast<float>(van.Position().y - groundBelow(van.Position())->point.y);
        const Vec3 way = Normalized(Flat(target - van.Position()));
        const Point start = groundBelow(target - way * 14.0f)->point + kUp * (ride + 0.2f);
        van.Require<RigidBody>().SetPose(start, LookRotation(way));
        RunFrames();
        // The speed is given after the pose has had a frame to settle in, so the van sets off from
        // the new place.
        van.Require<RigidBody>().SetVelocity(way * speed);
        return sign;
    }

    /// How near the eye comes to `mesh` while the walker walks for `frames` from `from` towards `towards`, both in the
    /// van's frame.
    float NearestOnTheWay(const Vec3& from, const Vec3& towards, const Mesh& mesh, int frames, bool sprint = false) {
        StandByVan(from);
        LookAt(Van().TransformPoint(towards));
        if (sprint) hands::Hold(Key::LeftShift);
        hands::Hold(Key::W);
        float nearest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Taken back into the van's frame, where the mesh lies. The distance is sampled once a
            // frame, so the result is the nearest of those samples.
            nearest = std::min(nearest, NearestToShell(Van().InverseTransformPoint(Eye().Position()), mesh));
        }
        hands::Release(Key::W);
        hands::Release(Key::LeftShift);
        return nearest;
    }

    // The tests take the places of doors, steps and seat from here, so they follow the model when
    // its layout changes.
    const models::CamperFittings& places = models::GetCamperFittings();
};

TEST_F(VanTest, TheWalkerStepsInOnlyThroughTheOpenDoor) {
    // Walks straight across the van at the height of the doorstep's z and gives where the walker
    // ends, in the van's frame. The side door is on the right, so a smaller x is further in.
    const auto walkIn = [&] {
        LookAt(Van().TransformPoint({0, 1.6f, places.doorstep.z}));
        Walk(0.7);
        return Van().InverseTransformPoint(Walker().Position());
    };
    StandByVan(places.doorstep);
    // Still outside the shut door.
    EXPECT_GT(walkIn().x, 1.1f);

    // A little further out than before, to open the door from; the 1.1 s below let it swing fully.
    StandByVan(places.doorstep + kRight * 0.4f);
    LookAt(*FindInScene<OpenCarDoor>());
    Press(Key::F);
    RunSeconds(1.1);
    const Vec3 inside = walkIn();
    EXPECT_LT(inside.x, 0.7f);
    // The height shows that he stands on the van's floor and has not merely slipped in under or
    // beside it.
    EXPECT_NEAR(inside.y, places.standPoint.y, 0.1f);
}

TEST_F(VanTest, ASteeringKeyReachesTheWheelsAFrameLaterAndTurnsThemFurtherTheLongerItIsHeld) {
    Board();
    const VEXO_CarController& car = *PlayerCar();
    RunFrames(5);
    ASSERT_EQ(car.steerInput_V, 0);
    // The frame that reads the key, then the physics step of the next.
    hands::Hold(Key::D);
    RunFrames(3);
    EXPECT_GT(car.steerInput_V, 0);
    hands::Release(Key::D);
    RunFrames(2);
    // Taken while the wheels are still on their way back, so that the next frame must show less.
    const float released = car.steerInput_V;
    RunFrames();
    EXPECT_LT(car.steerInput_V, released);
    RunSeconds(0.1);
    EXPECT_EQ(car.steerInput_V, 0);

    // A tap turns the wheels a little, and a held key all the way.
    hands::Hold(Key::D);
    RunSeconds(0.1);
    // A tenth of a second brings the input on partly; 0.45 s in all bring it to exactly 1.
    EXPECT_GT(car.steerInput_V, 0.1f);
    EXPECT_LT(car.steerInput_V, 0.6f);
    RunSeconds(0.35);
    EXPECT_EQ(car.steerInput_V, 1);
    // Straight again sooner than it took to come on.
    hands::Release(Key::D);
    RunSeconds(0.15);
    EXPECT_EQ(car.steerInput_V, 0);
}

TEST_F(VanTest, TheCameraKeyGoesRoundTheViewsThatOneDrivesBy) {
    Board();
    const VEXO_Camera& camera = *FindInScene<VEXO_Camera>();
    using enum VEXO_Camera::CameraMode;
    std::vector<VEXO_Camera::CameraMode> seen{camera.cameraMode};
    // Three presses for three views, so that the fourth entry must be the first view again.
    for (int press = 0; press < 3; ++press) {
        Press(Key::C);
        RunFrames();
        seen.push_back(camera.cameraMode);
    }
    EXPECT_THAT(seen, testing::ElementsAre(TPS, FPS, TOP, TPS));
}

TEST_F(VanTest, InTheCabViewTheLowBeamsLightTheirTellTaleOnTheDashboard) {
    Board();
    // One press from the view behind the van leads to the cab, as the test above shows.
    Press(Key::C);
    RunSeconds(0.5);
    const Object& tellTale = *Van().Find("Body/Instruments/Low Beam");
    // Finds the lamp's pixel anew at each call, so a camera that has moved a little still reads
    // the right spot.
    const auto seen = [&tellTale] {
        const Vec3 pixel = Camera::Main()->WorldToScreen(tellTale.Position());
        return TakeScreenshot().Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Color off = seen();
    Press(Key::L);
    RunSeconds(0.5);
    const Color on = seen();
    EXPECT_GT(on.g, off.g + 0.3f);
    // Green must also stand out from red and blue, or a picture that grew brighter as a whole
    // would pass.
    EXPECT_GT(on.g, std::max(on.r, on.b) + 0.2f);
}

TEST_F(VanTest, EitherCabDoorSeatsTheWalkerFromOutsideButOnlyOnceTheSeatMayBeTaken) {
    // Where a side door against a fence leaves him: outside, with the doorway out of reach.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "right" : "left");
        StandByVan({side * 2, 0, 1.1f});
        LookAt(Van().TransformPoint({side * places.cabDoor.center.x, 1.4f, 1.1f}));
        Press(Key::F);
        ASSERT_TRUE(IsPlayerInCar());
        RunSeconds(0.5);
        // Gets him out again, so that the other side starts on foot.
        Press(Key::F);
        RunSeconds(0.5);
        ASSERT_FALSE(IsPlayerInCar());
    }
    // With its collider off the seat cannot be taken, and the cab door must not offer a way round
    // that.
    FindInScene<SitInCarTrigger>()->Owner().Require<Collider>().SetEnabled(false);
    RunFrames(2);
    StandByVan({2, 0, 1.1f});
    LookAt(Van().TransformPoint({places.cabDoor.center.x, 1.4f, 1.1f}));
    Press(Key::F);
    EXPECT_FALSE(IsPlayerInCar());
}

TEST_F(VanTest, TakingTheSeatShutsTheSideDoorAndGettingUpOpensIt) {
    OpenCarDoor& door = *FindInScene<OpenCarDoor>();
    door.OpenDoor();
    RunSeconds(1.1);
    Board();
    RunSeconds(1.1);
    EXPECT_FALSE(door.isOpened);
    // Within a degree of no rotation, which is the shut pose.
    EXPECT_LT(Angle(door.Owner().LocalRotation(), Quat{}), 1);

    ControllerChanger::Instance->ChangeController(false);
    RunSeconds(1.1);
    EXPECT_TRUE(door.isOpened);
    Board();
    // Straight after boarding, without the 1.1 s allowed for shutting above, so the door is called
    // back before it has had time to close.
    ControllerChanger::Instance->ChangeController(false);
    RunSeconds(1.1);
    EXPECT_TRUE(door.isOpened) << "whether or not it was left open";
}

TEST_F(VanTest, TheSideDoorSwingsPastAWalkerInItsWayAndIsSolidOnceHeIsClear) {
    OpenCarDoor& door = *FindInScene<OpenCarDoor>();
    const BoxCollider& body = door.door->Require<BoxCollider>();
    // Across the doorway, within the door's reach, where a player stands to open it.
    for (const float along : {-0.4f, 0.2f, 0.8f}) {
        SCOPED_TRACE(along);
        // OpenDoor turns the door the other way, whichever way it stands. An open door is shut
        // first, so that each round watches it open.
        if (door.isOpened) door.OpenDoor();
        RunSeconds(1.2);
        StandByVan({places.doorstep.x - 0.3f, 0, places.doorstep.z + along});
        const Point stood = Walker().Position();
        door.OpenDoor();
        RunSeconds(1.2);
        EXPECT_LT(Distance(Walker().Position(), stood), 0.05) << "shoved";
        // Solid again: the collider is a trigger just while the door has to pass through someone.
        EXPECT_FALSE(body.IsTrigger());
    }

    // In the doorway, where the shut door stands.
    StandByVan({places.doorstep.x - 0.75f, places.standPoint.y, places.doorstep.z});
    // The last round left the door open, so this call shuts it on the walker. It stays a trigger
    // for as long as he stands in its place, and turns solid once he has walked on into the room.
    door.OpenDoor();
    RunSeconds(1.2);
    EXPECT_TRUE(body.IsTrigger());
    LookAt(Van().TransformPoint(places.standPoint + kUp * 1.6f));
    Walk(1);
    EXPECT_FALSE(body.IsTrigger());
}

TEST_F(VanTest, AWalkerComingAtTheDoorwayAtAnAngleStepsInWithoutJumping) {
    StandByVan(places.doorstep + kRight * 0.4f);
    LookAt(*FindInScene<OpenCarDoor>());
    Press(Key::F);
    RunSeconds(1.1);
    // The middle of the circle on which the walks begin.
    const Vec3 doorway{1.1f, 0, places.doorstep.z};
    struct Approach {
        float degrees;  // from straight on; towards the nose is positive
        bool sprint;
    };
    for (const Approach approach : {Approach{0, false},
                                    {35, false},
                                    {-35, false},
                                    {50, false},
                                    {-50, false},
                                    {35, true},
                                    {-45, true},
                                    {60, false}}) {
        SCOPED_TRACE(testing::Message() << approach.degrees << " degrees" << (approach.sprint ? ", sprinting" : ""));
        const float turn = approach.degrees * kDegToRad;
        // On a circle of 2.2 m about the doorway, with x outwards and z towards the nose. At 60
        // degrees that is 1.1 m further out and about 1.9 m forward.
        const Vec3 start = doorway + Vec3{std::cos(turn), 0, std::sin(turn)} * 2.2f;
        StandByVan(start);
        LookAt(Van().TransformPoint(places.standPoint + kUp * 1.6f));
        if (approach.sprint) hands::Hold(Key::LeftShift);
        Walk(1.4);
        hands::Release(Key::LeftShift);
        const Vec3 inside = Van().InverseTransformPoint(Walker().Position());
        EXPECT_LT(inside.x, 0.8f);
        // He must be up on the floor as well as through the door, and no jump key was pressed.
        EXPECT_NEAR(inside.y, places.standPoint.y, 0.1f);
    }
}

TEST_F(VanTest, WalkingIntoTheVanNeverPutsTheCameraInsideItsBody) {
    const Mesh& shell = *models::CamperBody().shell;
    const Camera& camera = Eye().Require<Camera>();
    // How far the near plane's corners reach from the eye, on the widest screen the game is played on.
    const float halfHeight = camera.nearClip * std::tan(camera.fieldOfView / 2 * kDegToRad);
    // The diagonal from the eye to a corner of the near plane. With a near clip of 0.1 m and a 60
    // degree view, half the height is 0.058 m, half the width 0.139 m and the reach 0.18 m. An eye
    // that keeps further off than this cannot have the shell cut by its near plane.
    const float reach = Length(Vec3(halfHeight * 2.4f, halfHeight, camera.nearClip));
    struct Run {
        Vec3 from, towards;
        bool sprint;
    };
    // Starts and aims in the van's frame: at both sides, at the tail and at the nose, square on
    // and slanting, some at a sprint.
    const Run runs[]{{{3, 0, -2}, {0, 1.6f, -2}, true},        {{3, 0, 1.2f}, {0, 1.6f, 1.2f}, false},
                     {{-3, 0, -1}, {0, 1.6f, -1}, true},       {{-3, 0, 2}, {0, 1.6f, 1.4f}, false},
                     {{0.6f, 0, -5}, {0.6f, 1.6f, 0}, true},   {{0.5f, 0, 5}, {0.5f, 1.6f, 0}, true},
                     {{3, 0, 2.5f}, {0, 1.6f, 0.8f}, false},   {{2.5f, 0, -4}, {0, 1.6f, -1.5f}, true},
                     {{-2.5f, 0, 3.5f}, {0, 1.6f, 1.5f}, true}};
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "from " << run.from.x << ", " << run.from.z);
        EXPECT_GT(NearestOnTheWay(run.from, run.towards, shell, 90, run.sprint), reach);
    }
}

TEST_F(VanTest, TheEyeKeepsItsDistanceFromTheCurtainsByTheWayIntoTheCab) {
    const Mesh& interior = *models::CamperBody().interior;
    // The walker's body holds the eye off by about its radius; 0.03 m are allowed for give in the
    // contact.
    const float radius = Walker().Require<FirstPersonCharacter>().radius;
    // Towards the doorway's front edge, and into the cab over the seat backs, from about the room.
    const Vec3 starts[]{places.standPoint, {0.6f, places.standPoint.y, -0.5f}, {-0.4f, places.standPoint.y, -0.2f}};
    const Vec3 aims[]{{1.1f, 1.8f, 2}, {0.7f, 2.2f, 2}, {-0.5f, 2.2f, 2}, {3, 1.8f, 1.4f}};
    for (const Vec3& start : starts) {
        for (const Vec3& aim : aims) {
            SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.z << " to " << aim.x);
            EXPECT_GT(NearestOnTheWay(start, aim, interior, 40), radius - 0.03f);
            RunSeconds(0.2);
        }
    }
}

TEST_F(VanTest, BoardingHandsOverTheControlsAndGettingOutNeedsAStandstill) {
    // What IsPlayerInCar gives at the moment each event is raised, first on entering and then on
    // leaving.
    std::vector<bool> inCarAsHandlersSawIt;
    const auto note = [&] { inCarAsHandlersSawIt.push_back(IsPlayerInCar()); };
    ControllerChanger::Instance->OnPlayerEnterCar.Add(&Van(), note);
    ControllerChanger::Instance->OnPlayerExitCar.Add(&Van(), note);
    const Point parked = Van().Position();

    Board();
    EXPECT_FALSE(Walker().IsActive() || Shows("Slot1"));
    EXPECT_TRUE(Shows("ExitReminder"));
    // Nor while the driver sets off.
    hands::Hold(Key::W);
    RunFrames(3);
    EXPECT_FALSE(Shows("ExitReminder"));
    hands::Release(Key::W);
    // In the seat this is six seconds of throttle.
    Walk(6);
    EXPECT_GT(Distance(Van().Position(), parked), 3);
    // At speed the reminder of how to get out gives the view back.
    EXPECT_FALSE(Shows("ExitReminder"));
    // The same key that gets him out at a standstill must do nothing at this speed.
    Press(Key::F);
    EXPECT_TRUE(IsPlayerInCar());

    // Braking goes on until the offer to get out shows, which needs the van to have come to rest.
    hands::Hold(Key::Space);
    ASSERT_TRUE(RunUntil([] { return Shows("Get out"); }, 8));
    Press(Key::F);
    RunSeconds(1);
    EXPECT_FALSE(IsPlayerInCar());
    EXPECT_TRUE(PlayerCar()->engineRunning);
    EXPECT_LT(Distance(Walker().Position(), Van().TransformPoint(places.driverStep)), 0.4f);
    // Handlers run before the state changes: on entering he is not yet in the car, and on leaving
    // he still is.
    EXPECT_THAT(inCarAsHandlersSawIt, testing::ElementsAre(false, true));
}

TEST_F(VanTest, TheDriverGetsOutByHisDoorWhereThereIsRoomToStandAndElseBehindTheSeats) {
    struct Beside {
        const char* what;
        Vec3 center, size;  ///< of a block, in the space of the van as it stands parked; none on open ground
        float raise;        ///< onto the block
        bool isOutside;
    };
    const Vec3 step = places.driverStep;
    // The kerb leaves room to stand on it, whereas the wall, the bough and the ledge each take the
    // room at the step away, so he must come out behind the seats.
    const Beside cases[]{{"open ground", {}, {}, 0, true},
                         {"a kerb to step onto", step + Vec3{-0.15f, 0.1f, 0}, {1.1f, 0.2f, 3}, 0, true},
                         {"a wall", step + Vec3{-0.1f, 1.5f, 0}, {0.3f, 3, 4}, 0, false},
                         {"a bough at head height", step + kUp * 1.6f, {1, 0.2f, 1}, 0, false},
                         {"a ledge a metre high under the van", {0.1f, 0.5f, 0}, {2.2f, 1, 9}, 1, false}};
    const Point parked = Van().Position();
    const Quat facing = Van().Rotation();
    for (const Beside& beside : cases) {
        SCOPED_TRACE(beside.what);
        Object* block = nullptr;
        if (beside.size != Vec3{}) {
            const auto build = [&beside](Object& root) { root.Add<BoxCollider>().SetSize(beside.size); };
            // Placed by the parked pose and not by the van's present one, which the case before
            // may have changed.
            block = &Build("Block", build, parked + facing * beside.center, facing);
        }
        // Set down from 0.1 m up, on the ground or on the block, with a second to come to rest.
        Van().Require<RigidBody>().SetPose(parked + kUp * (beside.raise + 0.1f), facing);
        RunSeconds(1);
        Board();
        Press(Key::F);
        RunSeconds(0.5);
        ASSERT_FALSE(IsPlayerInCar());

        const Vec3 feet = Van().InverseTransformPoint(Walker().Position());
        if (beside.isOutside) {
            EXPECT_LT(Length(Flat(feet - step)), 0.1f);
            // The kerb's middle is 0.1 m above the step and it is 0.2 m thick, so the feet should
            // be 0.2 m above the step's level. On open ground the block is all zeros and so is the
            // sum.
            EXPECT_NEAR(feet.y, beside.center.y + beside.size.y / 2, 0.05f) << "on the ground, or the kerb";
            const auto& body = Walker().Require<FirstPersonCharacter>();
            std::vector<Ref<Collider>> touched;
            // A column of spheres from the feet to the head, 0.1 m apart, fills the walker's
            // standing shape. No part of it may touch the van.
            for (float height = body.radius; height < body.standingHeight - body.radius; height += 0.1f) {
                Physics::OverlapSphere(touched, Walker().Position() + kUp * height, body.radius,
                                       {kDefaultRaycastLayers, Triggers::Ignore});
                for (const Ref<Collider>& part : touched) EXPECT_FALSE(part->Owner().IsWithin(Van()));
            }
        } else {
            EXPECT_LT(Distance(feet, places.standPoint), 0.2f);
        }
        // Gone at once, so that it does not stand in the way of the next case.
        if (block) block->DestroyNow();
    }
}

TEST_F(VanTest, GettingOutLeavesTheEyeClearOfTheCabWhicheverWayTheVanPoints) {
    using namespace models::camper;
    // Fixed here because the limits of the picture checked below are these numbers.
    world.SetScreenSize({1280, 720});
    const QueryFilter solids{kDefaultRaycastLayers, Triggers::Ignore, &Walker()};
    const auto seen = [](const Point& place) { return Camera::Main()->WorldToScreen(place); };
    const Point parked = Van().Position();
    for (const float heading : {0.0f, 90.0f, -90.0f, 180.0f}) {
        SCOPED_TRACE(heading);
        Van().Require<RigidBody>().SetPose(parked + kUp * 0.1f, Yaw(heading));
        RunSeconds(1);
        Board();
        hands::Hold(Key::F);
        RunFrames();
        hands::Release(Key::F);
        ASSERT_FALSE(IsPlayerInCar());
        ASSERT_LT(Length(Flat(Van().InverseTransformPoint(Walker().Position()) - places.driverStep)), 0.1f);

        // Upright, in the world's orientation, and with his eye outside the van.
        EXPECT_NEAR(Angle(Walker().Rotation(), Quat{}), 0, 1);
        std::vector<Ref<Collider>> touched;
        Physics::OverlapSphere(touched, Eye().Position(), 0.1f, solids);
        EXPECT_THAT(touched, testing::IsEmpty());

        // Turned to the driver's window, he sees all of its frame, rather than looking out from within it.
        LookAt(Van().TransformPoint({-kCabHalfWidth, (kBelt + kCabRoof) / 2, (kCabRear + kScreenFoot) / 2}));
        for (const float y : {kBelt, kCabRoof}) {
            for (const float z : {kCabRear, kScreenFoot}) {
                const Vec3 corner = seen(Van().TransformPoint({-kCabHalfWidth, y, z}));
                // A depth above zero comes first, since a point behind the camera can also land
                // within the screen's width and height.
                EXPECT_TRUE(corner.z > 0 && corner.x > 0 && corner.x < 1280 && corner.y > 0 && corner.y < 720)
                    << "the corner at " << y << ", " << z << " is seen at " << corner.x << ", " << corner.y;
            }
        }
    }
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
    // Getting this far shows that the offered watch does not hold the van back, and the next line
    // that the dropped fuel came along with it.
    EXPECT_GT(Distance(Van().Position(), parked), 20);
    EXPECT_LT(Distance(loose->Owner().Position(), Van().Position()), 3.5f);
}

TEST_F(VanTest, TheResetPutsTheVanOnTheRoadAndThenMakesItselfWait) {
    Board();
    const Object& point = *WaySpawnManager::Instance->GetCurrentCarResetPoint();
    const auto resetsFromItsRoof = [&] {
        // Four metres up, six behind the point and upside down, so that neither the place nor the
        // pose is right by chance.
        Van().Require<RigidBody>().SetPose(point.Position() + Vec3{0, 4, -6}, Euler(0, 0, 180));
        // The reset must also take the speed away: at 20 m/s the van would be 4 m off after the
        // 0.2 s, and the limit is 1 m.
        Van().Require<RigidBody>().SetVelocity(kRight * 20.0f);
        Press(Key::Backspace);
        RunSeconds(0.2);
        return Distance(Van().Position(), point.Position()) < 1 && Van().Up().y > 0.9f;
    };
    EXPECT_TRUE(resetsFromItsRoof());
    // Pressed again too soon, the key does nothing; ten seconds later it works once more.
    EXPECT_FALSE(resetsFromItsRoof());
    RunSeconds(10);
    EXPECT_TRUE(resetsFromItsRoof());
}

TEST_F(VanTest, AResetGoesBackOnlyTheFewMetresBeforeTheVanLeftTheRoad) {
    Board();
    const double start = WaySpawnManager::Instance->GetCurrentCarResetPoint()->Position().z;
    RigidBody& van = Van().Require<RigidBody>();
    const auto resetFrom = [&](const Point& place, const Quat& pose) {
        van.SetPose(place, pose);
        // At rest, so that the van does not travel back onto the road in the second before the
        // reset.
        van.SetVelocity({});
        RunSeconds(1);
        Press(Key::Backspace);
        RunSeconds(0.2);
        return Van().Position();
    };

    // Upright on the asphalt 200 m on, then on its roof in the grass 30 m further, as after a crash off a bend.
    van.SetPose(*road::CentreLineAt(start + 200) + Vec3{1.5f, road::kResetLift, 0}, Quat{});
    RunSeconds(1);
    // The expected point: 4 m behind the place where the van last stood upright on the asphalt,
    // and on the centre line although it stood 1.5 m aside.
    const Point centre = *road::CentreLineAt(start + 196);
    const Point back = resetFrom(*road::CentreLineAt(start + 230) + Vec3{14, 3, 0}, Euler(0, 0, 180));
    EXPECT_NEAR(back.z, centre.z, 1);
    EXPECT_NEAR(back.x, centre.x, 0.3);
    EXPECT_GT(Van().Up().y, 0.9f);

    // Upright in the grass, or on its roof on the road, the van takes the point no further.
    const struct {
        Vec3 offRoad;
        Quat pose;
    } kStrays[] = {{{12, 1, 0}, Quat{}}, {{0, 1.5f, 0}, Euler(0, 0, 180)}};
    for (const auto& stray : kStrays) {
        SCOPED_TRACE(testing::Message() << stray.offRoad.x);
        // Waits until the reset may be used again. Both strays are 60 m past the good place, yet
        // the van must still return to 196 m.
        RunSeconds(10);
        EXPECT_NEAR(resetFrom(*road::CentreLineAt(start + 260) + stray.offRoad, stray.pose).z, centre.z, 1);
    }
}

TEST_F(VanTest, StoppedWithNeitherPedalPressedTheVanStandsOnItsHandbrake) {
    Board();
    const VEXO_Input& stage = *PlayerCar()->Inputs();
    // Steering must work without letting the handbrake go, so both inputs are read after a second
    // of the key.
    const auto steersOnTheHandbrake = [&] {
        hands::Hold(Key::D);
        RunSeconds(1);
        hands::Release(Key::D);
        return stage.handbrakeInput == 1 && stage.steerInput > 0;
    };
    // Brakes to under 1, holds on for another second and then lets go, so that what follows
    // happens with neither pedal pressed.
    const auto stop = [&] {
        hands::Hold(Key::Space);
        ASSERT_TRUE(RunUntil([] { return PlayerCar()->AbsoluteSpeed() < 1; }, 10));
        RunSeconds(1);
        hands::Release(Key::Space);
    };
    const auto standsStill = [&] {
        const Point stopped = Van().Position();
        RunSeconds(5);
        return Distance(Van().Position(), stopped) < 0.1;
    };

    // Facing up the steepest stretch of the road ahead, a climb of about one in eight.
    const Object& piece = WaySpawnManager::Instance->GetLastWayPiece()->Owner();
    const road::Course& course = *piece.Require<road::RoadCourse>().course;
    float steepest = 0, steepestAt = 0;
    for (float z = 1; z < course.Length() - 1; ++z) {
        // The rise over 2 m, from a metre before z to a metre after it. The loop keeps a metre
        // away from both ends so that the two samples stay on the course.
        const float rise = course.At(z + 1).y - course.At(z - 1).y;
        if (std::abs(rise) > std::abs(steepest)) std::tie(steepest, steepestAt) = std::pair(rise, z);
    }
    // Halved to give the slope: a rise of 0.25 m over these 2 m is 0.125, or one in eight.
    ASSERT_GT(std::abs(steepest) / 2, 0.1f);
    // Where the road falls, the sign turns the direction round, so the van faces up the slope
    // either way.
    const Vec3 uphill = (course.At(steepestAt + 1) - course.At(steepestAt - 1)) * Sign(steepest);
    VEXO::Transport(PlayerCar(), piece.TransformPoint(course.At(steepestAt) + kUp * 0.3f),
                    LookRotation(piece.TransformDirection(Flat(uphill))), true);
    stop();
    EXPECT_TRUE(standsStill());
    EXPECT_TRUE(steersOnTheHandbrake());

    Press(Key::Backspace);
    EXPECT_TRUE(steersOnTheHandbrake()) << "set back on the road";
    Walk(3);
    // Read while the van is still rolling after the throttle: letting go of the pedal is not yet a
    // reason to brake.
    EXPECT_EQ(stage.handbrakeInput, 0);
    stop();
    EXPECT_TRUE(standsStill()) << "once it has come to a stop";

    ControllerChanger::Instance->ChangeController(false);
    RunSeconds(1);
    // Pressed before he sits down, so the brake pedal is already held when the van gets its driver
    // back.
    hands::Hold(Key::S);
    Board();
    RunSeconds(1);
    hands::Release(Key::S);
    EXPECT_EQ(stage.handbrakeInput, 0) << "the brake pedal lets it go";
    EXPECT_TRUE(PlayerCar()->reversingNow);
    stop();
    EXPECT_TRUE(steersOnTheHandbrake()) << "after getting out and back in";
}

TEST_F(VanTest, ARoadsideSignIsKnockedOverAndDoesNotStopTheVan) {
    Board();
    constexpr float kSpeed = 11;  // m/s
    const RigidBody& sign = DriveAtASign(kSpeed);
    RunSeconds(2);
    EXPECT_FALSE(sign.IsKinematic());
    // After two seconds without throttle the van still makes more than 5.5 m/s in the direction it
    // points, so the sign has neither stopped it nor spun it round.
    EXPECT_GT(Dot(Van().Require<RigidBody>().Velocity(), Van().Forward()), kSpeed / 2);
}

TEST_F(VanTest, AKnockedSignThatLodgesOnTheVanDropsOffRatherThanRideAlong) {
    Board();
    for (const float speed : {11.0f, 17.0f, 21.0f}) {
        SCOPED_TRACE(speed);
        // Brings the van back towards the road from wherever the last run ended. The next sign is
        // another one, as the felled ones are no longer kinematic.
        Press(Key::Backspace);
        RunSeconds(0.5);
        const RigidBody& sign = DriveAtASign(speed);
        hands::Hold(Key::W);
        RunSeconds(5);
        hands::Release(Key::W);
        // One that rides along stays within the van's half length of its middle, wherever the van comes to rest; one
        // that dropped off lies where it fell, however soon the van then meets a tree.
        EXPECT_GT(Distance(sign.Position(), Van().Position()), 8);
    }
}

TEST_F(VanTest, TheNewestSpawnTriggerIsAWallOnFoot) {
    Board();
    WaySpawnManager& road = *WaySpawnManager::Instance;
    // A newer piece ahead, whose trigger has not been passed; the walker then gets out to meet it
    // on foot.
    road.SpawnNextPiece(*road.GetLastWayPiece());
    RunSeconds(0.5);
    Press(Key::F);

    const Object& wall = road.GetLastWayPiece()->Owner().GetInChildren<SpawnPieceTrigger>()->Owner();
    // The near face of the trigger, which he must not get past. He starts 2 m short of it.
    const double z = wall.Require<Collider>().GetBounds().min.z;
    StandAt(*road::CentreLineAt(z - 2));
    LookAt(Eye().Position() + kForward);
    // The warning lasts as long as he walks into the wall, and not just the first 3 s of it.
    hands::Hold(Key::W);
    for (int seconds = 2; seconds <= 8; seconds += 2) {
        RunSeconds(2);
        EXPECT_LT(Walker().Position().z, z);
        EXPECT_TRUE(Shows("NoWayWithoutRV")) << "after " << seconds << " s";
    }
    hands::Release(Key::W);
    // He backs off, and within the next few seconds the warning must be gone.
    hands::Hold(Key::S);
    RunSeconds(1);
    hands::Release(Key::S);
    RunSeconds(3);
    EXPECT_FALSE(Shows("NoWayWithoutRV"));
}

TEST_F(VanTest, TradersComeAtEveryMultipleOfTheirDistanceAndCatchUp) {
    WaySpawnManager& road = *WaySpawnManager::Instance;
    road.distanceBeforeTrader = 500;
    // Kinematic, so that it stays up where it is put instead of falling.
    RigidBody& body = Van().Require<RigidBody>().SetKinematic(true);
    const Point start = Van().Position();
    // By the side of the road that the stall stands on; the next trader is never the last one again.
    std::vector<std::string> traders;
    // With a trader due each 500 m, 499 brings none. At 1100 two are due, for 500 and 1000, so two
    // pieces in a row have one and the third has none. At 1500 the third trader comes.
    for (const float distance : {499.0f, 1100.0f, 1100.0f, 1100.0f, 1500.0f}) {
        body.SetPosition(start + kUp * distance);
        RunFrames(3);
        road.SpawnNextPiece(*road.GetLastWayPiece());
        const Object& piece = road.GetLastWayPiece()->Owner();
        const auto trader = piece.GetInChildren<TraderTrigger>();
        const Vec3 stall = trader ? piece.InverseTransformPoint(trader->Owner().Position()) : Vec3{};
        // Measured from the centre line at the stall's own z, since the road bends within the
        // piece. Without a trader it is zero, which reads as none.
        const float side = trader ? stall.x - piece.Require<road::RoadCourse>().course->At(stall.z).x : 0;
        traders.push_back(side > 0 ? "right" : side < 0 ? "left" : "none");
    }
    EXPECT_THAT(traders, testing::ElementsAre("none", "right", "left", "none", "right"));
}

TEST_F(VanTest, AQueuedPieceGoesBeforeADueTraderWhoComesNext) {
    WaySpawnManager& road = *WaySpawnManager::Instance;
    road.distanceBeforeTrader = 500;
    RigidBody& body = Van().Require<RigidBody>().SetKinematic(true);
    // At 600 one trader is due, for the 500. He has to wait for the queued piece, comes second,
    // and is not repeated on the third.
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

TEST_F(VanTest, AVanThatRunsDryGetsACanisterInTheNearestHouseThatIsOutOfSight) {
    WaySpawnManager& road = *WaySpawnManager::Instance;
    road.SpawnNextPiece(*road.GetLastWayPiece());
    // The first piece's canister, which this driver went past.
    for (const Ref<WayPiece>& piece : road.ActualPieces()) {
        if (FuelCanister* canister = piece->Owner().GetInChildren<FuelCanister>()) canister->Owner().Destroy();
    }
    // A frame for the destroyed canisters to go, so that the count below starts from zero.
    RunFrames(1);
    std::vector<Ref<House>> houses;
    for (const Ref<WayPiece>& piece : road.ActualPieces()) {
        // Shut houses are inactive objects, so they have to be asked for.
        for (const Ref<House>& house : piece->Owner().GetAllInChildren<House>(Inactive::Include))
            houses.push_back(house);
    }
    const auto holdsCanister = [](const Ref<House>& house) {
        return house->Owner().GetInChildren<FuelCanister>() != nullptr;
    };
    // Counts the houses that hold a canister, not the canisters.
    const auto canisters = [&] { return std::ranges::count_if(houses, holdsCanister); };
    ASSERT_EQ(canisters(), 0);
    const auto isShut = [](const Ref<House>& house) { return !house->Owner().IsActiveSelf(); };
    const auto byDistance = [&](const Ref<House>& house) {
        return Distance(house->Owner().Position(), Van().Position());
    };
    // Sorted from where the van stands, so the first shut one found is the nearest shut house.
    std::ranges::sort(houses, {}, byDistance);
    const auto shut = std::ranges::find_if(houses, isShut);
    ASSERT_NE(shut, houses.end());
    const Ref<House> inSight = *shut;

    // The story empties the tank with the engine off, and that is no van running dry.
    PlayerCar()->KillEngine();
    Litres() = 0;
    RunSeconds(1);
    EXPECT_EQ(canisters(), 0);

    Litres() = 1;
    // In and out again, which leaves the engine running with the player on foot, free to look at
    // the house.
    Board();
    Press(Key::F);
    RunSeconds(1);
    ASSERT_FALSE(IsPlayerInCar());
    ASSERT_TRUE(PlayerCar()->engineRunning);
    LookAt(inSight->Owner().Position());
    // Idling burns a litre an hour.
    Litres() = 0.0005f;
    // At a litre an hour 0.0005 litres last 1.8 s, so the tank runs empty within these 3 s.
    RunSeconds(3);
    EXPECT_EQ(Litres(), 0);
    EXPECT_TRUE(isShut(inSight));
    EXPECT_EQ(canisters(), 1);
    // The nearest house but the one in sight.
    const Ref<House> nearestOutOfSight = houses.front() != inSight ? houses.front() : houses.at(1);
    EXPECT_TRUE(holdsCanister(nearestOutOfSight));
    // Pointed out, for a player who would not know which house to search, until it is taken.
    const Ref<FuelCanister> given = nearestOutOfSight->Owner().GetInChildren<FuelCanister>();
    const auto isPointedOut = [&] {
        const Indicator* mark = given->Owner().GetInChildren<Indicator>();
        return mark && mark->Owner().IsActive();
    };
    EXPECT_TRUE(isPointedOut());

    // With that canister still lying in its house, running dry again gives no other.
    Litres() = 0.0005f;
    // The engine has to be started again before it can run dry a second time.
    PlayerCar()->StartEngine();
    RunSeconds(3);
    EXPECT_EQ(canisters(), 1);

    StandAt(*road::CentreLineAt(given->Owner().Position().z));
    // Bare-handed, so that the can comes into the hands rather than a pocket.
    robot.defendsItself = false;
    ASSERT_TRUE(robot.Approach(given->Owner())) << robot.Trouble();
    Press(Key::E);
    RunSeconds(0.5);
    EXPECT_EQ(HeldObject(), given.Get());
    EXPECT_FALSE(isPointedOut());
}

TEST_F(VanTest, TheRadioHissesUntilItIsTunedAndThenPlaysTuneAfterTune) {
    const RadioController& radio = *FindInScene<RadioController>();
    const AudioSource& speaker = *radio.radioSource;
    StandByVan(places.standPoint);
    LookAt(*FindInScene<RadioControlTrigger>());
    Press(Key::F);

    // With the radio off, searching must make no sound.
    ASSERT_TRUE(hands::ClickWidget("Search"));
    EXPECT_FALSE(speaker.IsPlaying());
    ASSERT_TRUE(hands::ClickWidget("On / off"));
    EXPECT_EQ(speaker.clip, radio.whiteNoise);

    ASSERT_TRUE(hands::ClickWidget("Search"));
    EXPECT_THAT(radio.searchClips, testing::Contains(speaker.clip));
    for (int i = 0; i < 2; ++i) {
        // The clip's length is read anew each time: the first wait outlasts the search noise and
        // the second the first tune, after which another must be playing.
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

TEST_F(VanTest, HeldByItsNoseTheVanKeepsItsEngineAtIdleUnderFullThrottle) {
    Board();
    const QueryFilter ground{kDefaultRaycastLayers, Triggers::Ignore, &Van()};
    const QueryFilter walls{LayerMask{}.With(kIgnoreRaycastLayer), Triggers::Ignore};
    // The wall beside the road is on the layer that ordinary rays ignore, so it has to be asked
    // for by name.
    const auto wall = Physics::Raycast(Van().Position() + kUp * 1.0f, kRight, 100, walls);
    ASSERT_TRUE(wall);
    const auto below = Physics::Raycast(wall->point - kRight * 4.0f + kUp * 30.0f, -kUp, 60, ground);
    // 4 m short of the wall and about 17 degrees off square, so that the nose runs into it at a
    // slant.
    Van().Require<RigidBody>().SetPose(below->point + kUp * 1.0f, LookRotation(Normalized(kRight + kForward * 0.3f)));
    // The key switches the engine, so it is pressed just when the engine is off.
    if (!PlayerCar()->engineRunning) Press(Key::I);
    RunSeconds(2);
    hands::Hold(Key::W);
    // Time to reach the wall and push against it before the engine is watched.
    RunSeconds(2);
    // Steady, not surging.
    float lowest = PlayerCar()->engineRPM, highest = lowest;
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        lowest = std::min(lowest, PlayerCar()->engineRPM);
        highest = std::max(highest, PlayerCar()->engineRPM);
    }
    // The slipping clutch still pushes with what the engine makes, so that a van held by less than a wall gets free.
    const VEXO_Clutch& clutch = *PlayerCar()->Clutch();
    EXPECT_GT(clutch.producedTorqueAsNM, 0.7f * clutch.receivedTorqueAsNM);
    // The engine must really be pulling, at more than half of its greatest torque, or the share
    // passed on by the clutch would prove little.
    EXPECT_GT(clutch.receivedTorqueAsNM, 0.5f * PlayerCar()->Engine()->maximumTorqueAsNM);
    const Point stuck = Van().Position();
    RunSeconds(1);
    hands::Release(Key::W);
    EXPECT_LT(Distance(stuck, Van().Position()), 0.1f) << "the wall holds it";
    EXPECT_GT(lowest, 0.7f * PlayerCar()->minEngineRPM);
    EXPECT_LT(highest - lowest, 50);
    EXPECT_TRUE(PlayerCar()->engineRunning);
}

}  // namespace

}  // namespace ll
