/*
 * Tests the driving camera in its modes, the mounts it uses and the showroom camera, with cars
 * that float in free space so that expected places can be written down exactly. DrivingCameras
 * builds the rig once per test; AddCar adds a car for it to follow, and walls are placed where
 * they should get in the way. Enter changes mode and runs two frames, after which views that glide
 * are given seconds to settle. The rig and the camera that renders are separate objects: places
 * are mostly read from the latter through View.
 */
#include "content/vehicles/Cameras.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerHandler.h"
#include "tests/vehicle/input/InputRig.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_Exterior_Cameras.h"
#include "vehicle/input/camera/VEXO_FixedCamera.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {
namespace {

using namespace hands;
using enum VEXO_Camera::CameraMode;
using TPSMode = VEXO_Camera::TPSMode;

// Used both to place the mount and to check the hood view, so the two cannot drift apart.
const Vec3 kHoodPlace{0, 0.6f, 1};

/// A camera with the construction defaults, but steady, and with no regard for the floating car's free fall.
struct DrivingCameras : InputRig {
    // Without mounts the car still has its addons part, but no hood or wheel camera for those
    // modes to ride on.
    VEXO_CarController& AddCar(bool withMounts = true, float yaw = 0) {
        const auto addParts = [withMounts](Object& root) {
            Object& addons = root.AddChild("Addons").Add<VEXO_OtherAddons>().Owner();
            if (withMounts) AddCameraMounts(addons, kHoodPlace, {-1.2f, 0, 0});
        };
        return AddFloatingCar(addParts, yaw);
    }

    static BoxCollider& AddWall(double z) {
        const auto build = [](Object& root) { root.Add<BoxCollider>().SetSize({200, 200, 1}); };
        return Build("Wall", build, {0, 0, z}).Require<BoxCollider>();
    }

    Object& View() const { return camera.actualCamera->Owner(); }
    /// Degrees from a heading to the camera's.
    float YawFrom(float heading) const { return DeltaAngle(heading, EulerAngles(View().Rotation()).y); }

    void Enter(VEXO_Camera::CameraMode mode) {
        camera.ChangeCamera(mode);
        RunFrames(2);
    }

    // The rendering camera is added as a child before the rig itself, so the rig finds it. Free
    // fall and shake are switched off inside the build, before the first frame.
    VEXO_Camera& camera = Build("Rig", [](Object& root) {
                              root.AddChild("Camera").Add<Camera>();
                              auto& rig = root.Add<VEXO_Camera>();
                              rig.TPSFreeFall = rig.TPSShake = false;
                          }).Require<VEXO_Camera>();
};

// The car faces +x, so behind it is -x: the view settles at -5.5 + 0.2 along x and 1.3 up. The two
// chases differ in field of view at this speed. The second round starts from the first and checks
// the change from one to the other.
TEST_F(DrivingCameras, BothChasesFitTheCarSwingInBehindItAndLookBack) {
    VEXO_CarController& car = AddCar();
    for (const auto& [chase, fieldOfView] : {std::pair{TPSMode::TPS1, 47.2f}, {TPSMode::TPS2, 50.0f}}) {
        camera.tPSMode = chase;
        car.Rigid()->SetRotation(Yaw(90));
        SetSpeed(car, 130);
        RunSeconds(4);
        EXPECT_LT(Length(View().Position() - car.Owner().Position() - Vec3{-5.5f + 0.2f, 1.3f, 0}), 0.02f);
        EXPECT_NEAR(camera.actualCamera->fieldOfView, fieldOfView, 0.1f);

        Hold(Key::B);
        RunSeconds(3);
        // The car heads 90 degrees, so looking back is 270.
        EXPECT_NEAR(YawFrom(270), 0, 1);
        Release(Key::B);
    }
}

TEST_F(DrivingCameras, AnAirborneCarsSpinDoesNotTurnTheView) {
    VEXO_CarController& car = AddCar();
    camera.TPSFreeFall = true;
    // The car has been falling for over a second before it is turned, long enough to count as
    // airborne. The view then keeps its heading of 0 although the car now faces 90.
    RunSeconds(1.1);
    car.Rigid()->SetRotation(Yaw(90));
    RunSeconds(1);
    EXPECT_NEAR(YawFrom(0), 0, 0.01f);
}

TEST_F(DrivingCameras, BackFromAnotherViewTheChaseStartsBehindTheCarAsItNowStands) {
    VEXO_CarController& car = AddCar();
    RunSeconds(2);
    Enter(FPS);
    // Turned while the hood view is in use, so the chase has not followed. Facing -z, the car has
    // its back towards +z, and after two frames the camera must already be there instead of
    // swinging round from its old place.
    car.Rigid()->SetRotation(Yaw(180));
    RunSeconds(1);
    Enter(TPS);
    EXPECT_NEAR(YawFrom(180), 0, 2);
    EXPECT_GT(View().Position().z, car.Owner().Position().z + 4);
}

TEST_F(DrivingCameras, TheCycleSkipsWhatIsMissingOrSwitchedOff) {
    // Notes the mode after each press, so a skipped mode is simply absent from the sequence.
    const auto cycle = [this](int presses) {
        std::vector<VEXO_Camera::CameraMode> modes;
        for (int i = 0; i < presses; ++i) {
            Press(Key::C);
            modes.push_back(camera.cameraMode);
        }
        return modes;
    };
    RunFrames();
    AddCar(false);
    RunFrames();
    // The trailer's mode gives way to the chase at once.
    EXPECT_THAT(cycle(4), testing::ElementsAre(FIXED, CINEMATIC, TPS, TPS));

    AddCar();
    // With mounts the hood and wheel views appear, the fixed one drops out and the top view joins.
    camera.useTopCameraMode = true;
    camera.useFixedCameraMode = false;
    EXPECT_THAT(cycle(4), testing::ElementsAre(FPS, WHEEL, CINEMATIC, TOP));

    camera.useAutoChangeCamera = true;
    // The view still holds after 9.9 seconds and has moved on at 10.1, so the automatic change
    // comes after about ten.
    RunSeconds(9.9);
    EXPECT_EQ(camera.cameraMode, TOP);
    RunSeconds(0.2);
    EXPECT_EQ(camera.cameraMode, TPS);
}

// Each mode is entered with no car and with one that lacks mounts, then the target is taken away.
// Hood and wheel views fall back to the chase. At the end the rig must have a finite position and
// no parent, so it is not left hanging on a car it no longer follows.
TEST_F(DrivingCameras, NoModeNeedsATargetOrAMount) {
    for (const bool withCar : {false, true}) {
        for (const auto mode : {FPS, WHEEL, FIXED, CINEMATIC, TOP, TRUCKTRAILER}) {
            camera.SetTarget(withCar ? &AddCar(false) : nullptr);
            Enter(mode);
            camera.ResetCamera();
            if (mode == FPS || mode == WHEEL) {
                EXPECT_EQ(camera.cameraMode, TPS);
            }
            camera.RemoveTarget();
            camera.ChangeCamera();
            RunFrames();
            EXPECT_TRUE(IsFinite(View().Position()));
            EXPECT_EQ(camera.Owner().Parent(), nullptr);
        }
    }
}

TEST_F(DrivingCameras, ADragOrbitsFromThePresentViewAndAMovingCarTakesItBack) {
    const std::pair<TPSMode, float> cases[] = {{TPSMode::TPS2, 0}, {TPSMode::TPS2, 120}, {TPSMode::TPS1, 120}};
    for (const auto& [chase, heading] : cases) {
        camera.tPSMode = chase;
        VEXO_CarController& car = AddCar(true, heading);
        RunFrames();
        // Forty drags of 10 units turn the view 40 degrees, or 0.1 degree a unit. The angle is
        // measured from the car's heading, and with the car at rest it stays for the three seconds
        // that follow.
        for (int i = 0; i < 40; ++i) {
            camera.OnDrag({.delta = {10, 0}});
            RunFrames();
        }
        RunSeconds(3);
        EXPECT_NEAR(YawFrom(heading), 40, 1.5f) << heading;

        // The small drag starts the waiting time again. At speed 11 the view is still held after
        // 1.9 seconds and has gone back behind the car three seconds later.
        camera.OnDrag({.delta = {1, 0}});
        SetSpeed(car, 11);
        RunSeconds(1.9);
        EXPECT_GT(YawFrom(heading), 35);
        RunSeconds(3);
        EXPECT_NEAR(YawFrom(heading), 0, 1);
    }
}

TEST_F(DrivingCameras, TheMouseOrbitsOnlyWhileItsButtonIsHeldAndAStickAlways) {
    AddCar();
    // Even with this option off, moving the mouse without its button must not turn the view.
    camera.useOrbitOnlyHolding = false;
    const auto sweepMouse = [this] {
        for (int i = 0; i < 5; ++i) {
            MoveMouseBy({0, -8});
            RunFrames();
        }
        RunFrames(2);
    };
    sweepMouse();
    EXPECT_EQ(camera.orbitY, 0);
    Hold(Key::MouseLeft);
    sweepMouse();
    // Five moves of 8 units make 40, and orbitY ends at 10, a quarter of a degree for each. The
    // sign is turned round: moving by negative y raises the value.
    EXPECT_FLOAT_EQ(camera.orbitY, 10);

    Release(Key::MouseLeft);
    SetControl(Input::Connect(DeviceKind::Gamepad), "rightStick/y", -1);
    RunSeconds(2);
    // A stick held over keeps adding, so after two seconds the orbit rests at its limit.
    EXPECT_EQ(camera.orbitY, camera.maxOrbitY);
}

TEST_F(DrivingCameras, OnlyASolidWallPullsTheCameraIn) {
    // The car's own collider, a trigger and a wall on the prop layer all stand between car and
    // camera, and none of them may pull it in.
    AddCar().Owner().Add<BoxCollider>().SetCenter({0, 0.5f, -1.5f});
    AddWall(-2.7).SetTrigger(true);
    AddWall(-3.1).Owner().SetLayer(Layer::Named(Settings().VEXOPropLayer));
    RunSeconds(2.1);
    EXPECT_NEAR(View().Position().z, -5.3, 0.01);

    AddWall(-4.5);
    RunFrames();
    // The wall is 1 thick, so its near face is at -4; the camera stops 0.2 before it, at -3.8.
    EXPECT_NEAR(View().Position().z, -3.8, 0.03);
}

TEST_F(DrivingCameras, AWallJustBehindTheCarPutsTheChaseOverTheRoofRatherThanInsideTheCar) {
    VEXO_CarController& car = AddCar();
    // The box is centred on the car, which puts the roof at 0.5 and the tail at -2.
    car.Owner().Add<BoxCollider>().SetSize({2, 1, 4});
    for (const auto& [chase, name] : {std::pair{TPSMode::TPS1, "tps1"}, {TPSMode::TPS2, "tps2"}}) {
        SCOPED_TRACE(name);
        camera.tPSMode = chase;
        Enter(TPS);
        RunSeconds(2.1);
        const Point clear = View().Position();
        // The wall's face stands 0.3 m behind the tail.
        BoxCollider& wall = AddWall(-2.8);
        RunFrames();
        const Vec3 view = car.Owner().InverseTransformPoint(View().Position());
        // The camera must be at least 0.2 above the roof at 0.5. The wall's face is at -2.3, so
        // keeping 0.2 away from it means -2.1, with 0.01 allowed. It may not rise above its
        // unobstructed height either.
        EXPECT_GT(view.y, 0.5f + 0.2f) << "inside the car";
        EXPECT_GT(view.z, -2.11f) << "inside the wall";
        EXPECT_LE(view.y, clear.y + 0.01f);
        // Taken away before the next round, so that the other chase starts from a clear view.
        wall.Owner().Destroy();
        RunFrames();
    }
}

TEST_F(DrivingCameras, ACapsuleOnTheVolumeLayersPushesTheChaseOutSideways) {
    AddCar();
    RunSeconds(2.1);
    const Point clear = View().Position();
    // The capsules are triggers, which do not pull the camera in the way walls do; their layer
    // decides whether they push it.
    const auto addCapsule = [&](float x, Layer layer) {
        const auto build = [](Object& root) { root.Add<CapsuleCollider>().SetRadius(1).SetHeight(6).SetTrigger(true); };
        Build("Crown", build, clear + kRight * x).SetLayer(layer);
    };
    const Layer leaves = Layer::Named("Leaves");
    camera.occlusionVolumeLayerMask = LayerMask{}.With(leaves);
    addCapsule(-0.4f, kDefaultLayer);
    RunFrames();
    EXPECT_NEAR(Distance(View().Position(), clear), 0, 0.01);

    addCapsule(0.5f, leaves);
    RunFrames();
    // The capsule stands 0.5 to the right of the camera with radius 1. Leaving it by 1.2, the
    // radius and 0.2 more, puts the camera 0.7 to the left of where it was, with height and depth
    // unchanged.
    EXPECT_NEAR(View().Position().x, clear.x + 0.5 - 1.2, 0.01);
    EXPECT_NEAR(View().Position().y, clear.y, 0.01);
    EXPECT_NEAR(View().Position().z, clear.z, 0.01);
}

TEST_F(DrivingCameras, TheMountedViewsRideWithTheCar) {
    VEXO_CarController& car = AddCar(true, 90);
    SetSpeed(car, 100);
    // Measured in the car's own axes, so its speed and heading drop out of the expected places.
    const auto placeOnCar = [&] { return car.Owner().InverseTransformPoint(View().Position()); };
    Enter(FPS);
    EXPECT_LT(Length(placeOnCar() - kHoodPlace), 1e-3f);
    EXPECT_NEAR(YawFrom(90), 0, 0.01f);

    Enter(CINEMATIC);
    RunSeconds(3);
    // This view runs 10 ahead of the car and looks back at it, hence 270 for a car heading 90.
    EXPECT_LT(Length(placeOnCar() - Vec3{0, 0, 10}), 0.05f);
    EXPECT_NEAR(YawFrom(270), 0, 0.5f);

    camera.useOrthoForTopCamera = true;
    Enter(TOP);
    RunSeconds(3);
    EXPECT_TRUE(camera.actualCamera->orthographic);
    EXPECT_NEAR(camera.actualCamera->orthographicSize, 20, 0.1f);
    EXPECT_NEAR(Distance(View().Position(), camera.Owner().Position()), 100, 0.01f);

    Enter(TPS);
    // The change back to the chase has to undo the orthographic view and bring the camera down
    // from 100 above.
    EXPECT_FALSE(camera.actualCamera->orthographic);
    EXPECT_LT(Length(placeOnCar()), 7);
}

TEST_F(DrivingCameras, TheCinematicViewGivesWayWhenAWallHidesTheCar) {
    AddCar();
    Enter(CINEMATIC);
    RunSeconds(3);
    // The view stands at 10 ahead and the car at 0, so a wall at 6 comes between them.
    AddWall(6);
    RunFrames();
    EXPECT_EQ(camera.cameraMode, TPS);
}

TEST_F(DrivingCameras, TheFixedMountZoomsWithDistanceAndJumpsAheadOfTheCar) {
    AddCar();
    Enter(FIXED);
    Object& mount = VEXO_Camera::FixedCamera().Owner();
    const auto placeMount = [&](double x) {
        mount.SetPosition({x, 0, 0});
        RunFrames();
    };
    // The field of view narrows as the mount gets further from the car, from 64 at 4 metres to 20
    // at 34, and the mount itself stays put at these distances.
    for (const auto& [metres, fieldOfView] : {std::pair{4, 64.0f}, {6, 52.8f}, {34, 20.0f}}) {
        placeMount(metres);
        EXPECT_NEAR(camera.targetFieldOfView, fieldOfView, 0.01f);
    }

    // At 51 the car is too far off and the mount jumps: 45 away over the ground, within 15 degrees
    // of straight ahead and between 2.5 and 7.5 high.
    placeMount(51);
    EXPECT_NEAR(Length(Flat(mount.Position().ToVec3())), 45, 0.01f);
    EXPECT_LE(Angle(Flat(mount.Position().ToVec3()), kForward), 15);
    EXPECT_NEAR(mount.Position().y, 5, 2.5);

    AddWall(20.5);
    placeMount(51);
    // The wall's near face is at 20, so the mount stops about 3 short of it instead of going on to
    // 45.
    EXPECT_NEAR(mount.Position().z, 17.05, 0.1);
}

TEST_F(DrivingCameras, TheFixedMountLooksPastTheRoadThatTheCarStandsOn) {
    const auto addCabin = [](Object& root) {
        // Gives the car a drawn shape 2 above its origin, so the middle of what is drawn lies well
        // above the road.
        kit::AddModel(root.AddChild("Cabin", kUp * 2.0f), kit::ToMesh(kit::Box(Vec3(1), kWhite)));
    };
    AddFloatingCar(addCabin);
    // The road rises a little ahead, above the car's origin.
    Object::Create("Road").Add<BoxCollider>().SetCenter({0, 0, 10}).SetSize({50, 0.2f, 4});
    Enter(FIXED);
    VEXO_Camera::FixedCamera().ChangePosition();
    // A mount stopped by the road would stand before z = 8. The full 45, at most 15 degrees to the
    // side, gives at least 43 ahead.
    EXPECT_GT(VEXO_Camera::FixedCamera().Owner().Position().z, 40);
}

TEST_F(DrivingCameras, ACameraThatDoesNotRenderStaysWhereItIs) {
    SetSpeed(AddCar(), 50);
    // Either the rig's own switch or the camera component can stop the rendering. In both cases
    // the rig must hold still while the car drives away, and follow again once it is back on.
    const std::function<void(bool)> switches[] = {[this](bool on) { camera.ToggleCamera(on); },
                                                  [this](bool on) { camera.actualCamera->SetEnabled(on); }};
    for (const auto& toggle : switches) {
        for (const bool on : {false, true}) {
            const Point before = camera.Owner().Position();
            toggle(on);
            RunFrames(2);
            EXPECT_EQ(camera.Owner().Position() != before, on);
        }
    }
}

TEST_F(DrivingCameras, AHoodMountsLooseJointFindsTheCarAndBothMountsSettle) {
    VEXO_CarController& car = AddCar();
    Object& mount = car.Owner().GetInChildren<VEXO_HoodCamera>()->Owner();
    RigidBody& body = mount.Add<RigidBody>();
    body.interpolate = true;
    const ConfigurableJoint& joint = mount.Add<ConfigurableJoint>();
    Enter(FPS);
    // The joint was added without a connected body; entering the hood view has to join it to the
    // car.
    EXPECT_EQ(joint.connectedBody, car.Rigid());
    EXPECT_FALSE(body.interpolate);

    // Nothing starts the wheel mount's settling but its owner; it pauses the interpolation for one step.
    auto& wheelMount = *car.Owner().GetInChildren<VEXO_WheelCamera>();
    RigidBody& wheelBody = wheelMount.Owner().Add<RigidBody>();
    wheelBody.interpolate = true;
    wheelMount.FixShake();
    std::vector<bool> interpolated;
    // The setting is noted after each frame, since one look at the end would miss the pause.
    for (int step = 0; step < 3; ++step) {
        RunFrames();
        interpolated.push_back(wheelBody.interpolate);
    }
    EXPECT_THAT(interpolated, testing::ElementsAre(false, true, true));
}

TEST_F(DrivingCameras, TheShowroomCameraFollowsDragsWhilePausedAndStopsWithoutATarget) {
    Object& exhibit = Object::Create("Exhibit");
    auto& showroom = Object::Create("Showroom").Add<VEXO_ShowroomCamera>();
    showroom.target = exhibit;
    // Time is stopped, so the camera can only reach its place if it does not depend on scaled
    // time.
    Time::SetScale(0);
    showroom.OnDrag({.delta = {450, -1000}});
    RunSeconds(2);
    // The exhibit is at the origin, so going 8 forward from the camera must end there. The long
    // vertical drag leaves the pitch at 35 degrees.
    EXPECT_LT(Length(showroom.Owner().Position().ToVec3() + Euler(35, 90, 0) * kForward * 8.0f), 0.01f);

    exhibit.DestroyNow();
    // Three frames without a target, but one warning: it is not repeated.
    RunFrames(3);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("Camera target not found!"));
}

}  // namespace
}  // namespace ll
