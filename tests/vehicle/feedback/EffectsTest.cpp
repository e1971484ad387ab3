/*
 * Puts a saloon into chosen states and checks what its particles, exhaust, body tilt, calipers,
 * blur discs and level of detail do with them. A test usually spawns the car through PosedCar,
 * writes values such as speed, throttle or engine rpm, or calls a part directly, and then steps
 * frames before it looks at emitters, transforms or materials. Spawn has to come before the first
 * use of car, because the reference is empty until then. State carries over between the steps of a
 * test, so the order of the calls inside one matters.
 */
#include <gmock/gmock.h>

#include "platform/physics/Collision.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/vehicle/feedback/PosedCar.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/effects/VEXO_BodyTilt.h"
#include "vehicle/feedback/effects/VEXO_Caliper.h"
#include "vehicle/feedback/effects/VEXO_Exhaust.h"
#include "vehicle/feedback/effects/VEXO_Lod.h"
#include "vehicle/feedback/effects/VEXO_Particles.h"
#include "vehicle/feedback/effects/VEXO_WheelBlur.h"
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The wall and the two contact points are built together with the fixture, before a test body
// calls Spawn, so Touch can be used as soon as there is a car to hand the collision to.
class Effects : public PosedCar {
protected:
    // The impulse is the same whatever the speed, so when two touches have different outcomes the
    // relative velocity is what decided.
    Collision Touch(float speed) {
        return {.collider = wall, .contacts = contacts, .impulse = kUp * 2500.0f, .relativeVelocity = kUp * speed};
    }

    // An emitter counts when it is playing and its emission is on; one that has merely one of the
    // two is left out. That makes the count usable both for pools that stop their systems and for
    // those that switch the emission off.
    static long Playing(const VEXO_Particles::Emitters& pool) {
        return std::ranges::count_if(
            pool, [](const ParticleSystem* one) { return one->IsPlaying() && one->emission.enabled; });
    }

    /// Turns the first wheel, which hangs free, by hand.
    VEXO_WheelCollider& SpinWheel(float rpm) {
        // The wheel and its axle are switched off before the torques are written, so that neither
        // updates them while the collider spins up. The torque is still applied on return: a
        // caller that needs a steady speed must set motorTorque to 0 itself.
        VEXO_WheelCollider& wheel = *car->AllWheelColliders()[0];
        wheel.SetEnabled(false);
        wheel.connectedAxle->SetEnabled(false);
        WheelCollider& collider = wheel.GetWheelCollider();
        collider.brakeTorque = 0;
        // The torque points from the present speed to the wanted one. From 300 to 230 it is -150,
        // and the product below starts at (300 - 230) * -150, which is negative, and reaches zero
        // once the wheel has slowed to 230. The same test therefore works for speeding up, slowing
        // down and spinning backwards.
        collider.motorTorque = Sign(rpm - collider.Rpm()) * 150;
        EXPECT_TRUE(RunUntil([&] { return (collider.Rpm() - rpm) * collider.motorTorque >= 0; }, 30));
        return wheel;
    }

    // It lies 50 below the floating car, out of reach of a physical contact. It serves as the
    // collider, and so the layer, that a made-up collision reports.
    BoxCollider& wall =
        Build("Wall", [](Object& root) { root.Add<BoxCollider>(); }, {0, -50, 0}).Require<BoxCollider>();
    // Two points let a test tell one spark per hit from one spark per contact; a hard hit uses the
    // first.
    ContactPoint contacts[2] = {{{1, 0, 2}}, {{-1, 0, 2}}};
};

// Speed 4.9 stays below the threshold and 5 reaches it. A hit lights one emitter even though it
// has two contacts, and at speed 5 the emission rate is 5 as well.
TEST_F(Effects, HardHitsSparkUntilThePoolRunsOut) {
    Spawn([](VEXO_CarController& built) { built.Particles()->collisionFilter = {}; });
    const auto& pool = car->Particles()->contactSparkeList;
    car->Particles()->OnCollision(Touch(4.9f));
    EXPECT_EQ(Playing(pool), 0);
    car->Particles()->OnCollision(Touch(5));
    EXPECT_EQ(Playing(pool), 1);
    EXPECT_EQ(pool[0]->emission.rateOverTime, 5);
    EXPECT_LT(Distance(pool[0]->Owner().Position(), contacts[0].point), 1e-4f);
    // With the earlier hit this makes seven, but no more than five emitters play: further hits
    // find the pool used up and must pass without harm. After 1.5 seconds the sparks have ended by
    // themselves, with no exit call.
    for (int hit = 0; hit < 6; ++hit) car->Particles()->OnCollision(Touch(9));
    EXPECT_EQ(Playing(pool), 5);
    RunSeconds(1.5);
    EXPECT_EQ(Playing(pool), 0);
}

// Scraping lights one emitter per contact, hence 2. The calls go through the car rather than its
// particles, so they also check that the car passes collisions on while its controller is off.
TEST_F(Effects, AScrapeSparksAtEachContactOfAFilteredLayerUntilItSlowsOrEnds) {
    Spawn();
    const auto& pool = car->Particles()->scratchSparkeList;
    car->OnCollisionStay(Touch(3));
    EXPECT_EQ(Playing(pool), 2);
    car->OnCollisionExit(Touch(3));
    EXPECT_EQ(Playing(pool), 0);
    car->OnCollisionStay(Touch(3));
    // The drop from 3 to 1.9 must put out sparks that are already burning, not just keep new ones
    // from starting.
    car->OnCollisionStay(Touch(1.9f));
    EXPECT_EQ(Playing(pool), 0);
    car->OnCollisionExit(Touch(0));
    // The speed is the one that sparked before, so the missing layer alone explains the zero.
    car->Particles()->collisionFilter = LayerMask::All().Without(kDefaultLayer);
    car->OnCollisionStay(Touch(3));
    EXPECT_EQ(Playing(pool), 0);
}

// Sparks need both conditions: at 300 rpm a sound tyre gives none, a deflated one does, and at 230
// rpm the still deflated tyre stops again. SpinWheel steps frames while it waits, so no further
// RunFrames is needed after the second call.
TEST_F(Effects, OnlyAFastFlatTyreSparksOnItsRim) {
    Spawn();
    const ParticleSystem& sparks = *car->Particles()->wheelSparkleList[0];
    VEXO_WheelCollider& wheel = SpinWheel(300);
    EXPECT_FALSE(sparks.emission.enabled);
    wheel.deflated = true;
    RunFrames();
    EXPECT_TRUE(sparks.emission.enabled);
    SpinWheel(230);
    EXPECT_FALSE(sparks.emission.enabled);
}

// The ground list is changed before Spawn because the car makes its wheel particles from it.
// Ground 0 has no template and leaves an empty entry, which the code that switches particles must
// step over.
TEST_F(Effects, AWarmerTyreRaisesMoreOfItsOwnGroundOnly) {
    auto& grounds = *VEXO_Script::VEXOGroundMaterials();
    grounds.frictions[0].groundParticles = {};
    grounds.frictions[1].groundParticles = {"Bare", [](Object& root) { root.Add<ParticleSystem>(); }};
    // The template for ground 1 holds a bare ParticleSystem. The check runs before the car is
    // spawned, so that the car's copies have the slip component that is asked for WheelParticles
    // below.
    grounds.CheckWheelPrefabsForMissingScript();
    Spawn();
    auto& wheel = car->Particles()->wheelParticles[0];
    EXPECT_FALSE(wheel.allWheelParticles[0]);
    const auto& emission = wheel.allWheelParticles[1]->WheelParticles()->emission;
    // The middle case is halfway between the rates 2.5 and 25. A straight line through the first
    // two cases reaches 25 at a temperature of 125, so 300 checks that the rate stops rising.
    for (const auto& [temperature, rate] : {std::pair(20.0f, 2.5f), {72.5f, 13.75f}, {300.0f, 25.0f}}) {
        wheel.EnableParticleByIndex(1, 1, temperature);
        EXPECT_TRUE(emission.enabled);
        EXPECT_FLOAT_EQ(emission.rateOverTime, rate);
    }
    // Moving to the ground without particles has to switch off those of the ground just left,
    // although there is nothing to switch on in their place.
    wheel.EnableParticleByIndex(0, 1, 100);
    EXPECT_FALSE(emission.enabled);
    wheel.EnableParticleByIndex(1, 1, 100);
    car->Particles()->SetEnabled(false);
    EXPECT_FALSE(emission.enabled);
}

TEST_F(Effects, APipeSmokesByThrottleWhileTheCarIsSlow) {
    Spawn();
    VEXO_Exhaust& pipe = *car->OtherAddonsManager()->Exhausts()->Exhaust().at(0);
    const ParticleSystem& smoke = *pipe.particle;
    // Speed and throttle are written straight to the car and keep their values because the
    // controller that would work them out is off.
    const auto smokesAt = [&](float speed, float throttle) {
        car->speed = speed;
        car->throttleInput_V = throttle;
        RunFrames();
        return smoke.emission.enabled;
    };
    car->Engine()->engineRunning = true;
    // At -26 the pipe is silent even at full throttle, so speed counts by its size and reversing
    // fast is not taken for slow.
    EXPECT_FALSE(smokesAt(-26, 1));
    EXPECT_TRUE(smokesAt(25, 0.1f));
    // Three separate values are packed into a Vec3 to be compared at once. At throttle 0.1 they
    // sit at their minimum; at 0.5 each is half its maximum, which is why the later check doubles
    // them.
    EXPECT_EQ(Vec3(smoke.emission.rateOverTime, smoke.startSize, smoke.startSpeed),
              Vec3(pipe.minEmission, pipe.minSize, pipe.minSpeed));
    EXPECT_TRUE(smokesAt(25, 0.5f));
    EXPECT_EQ(Vec3(smoke.emission.rateOverTime, smoke.startSize, smoke.startSpeed) * 2.0f,
              Vec3(pipe.maxEmission, pipe.maxSize, pipe.maxSpeed));
    car->KillEngine();
    EXPECT_FALSE(smokesAt(0, 1));
}

// Each call of poppingTime starts from what the one before left behind, so these lines cannot be
// reordered. The pops on lift-off come first and the boost last.
TEST_F(Effects, APipePopsBrieflyOnLiftOffAndSteadilyUnderBoost) {
    Spawn();
    VEXO_Exhaust& pipe = Find<VEXO_Exhaust>();
    pipe.flameOnCutOff = true;
    const auto poppingTime = [&](float rpm, float throttle) {
        car->engineRPM = rpm;
        car->throttleInput_V = throttle;
        double seconds = 0;
        // Fifty frames make one second, so a result of 1 means popping in every frame. The engine
        // flag is written again before each frame, so the pipe sees a running engine whatever the
        // frame before did to it.
        for (int frame = 0; frame < 50; ++frame) {
            car->Engine()->engineRunning = true;
            RunFrames();
            seconds += pipe.popping ? kFrame : 0;
            // Checked frame by frame, since flame and light must start and stop with the flag and
            // not a frame later.
            EXPECT_EQ(pipe.flame->emission.enabled, pipe.popping);
            EXPECT_EQ(pipe.flameLight->intensity > 0, pipe.popping);
        }
        return seconds;
    };
    // At 5600 rpm there is no pop; at 5200 a low throttle gives one of about half a second.
    // Holding the same state gives nothing more, and the throttle has to rise to 0.3 before
    // letting go pops again.
    EXPECT_EQ(poppingTime(5600, 0.2f), 0);
    EXPECT_NEAR(poppingTime(5200, 0.2f), 0.5, 0.03);
    EXPECT_EQ(poppingTime(5200, 0.2f), 0);
    EXPECT_EQ(poppingTime(5200, 0.3f), 0);
    EXPECT_NEAR(poppingTime(5200, 0), 0.5, 0.03);
    EXPECT_EQ(pipe.flameLight->color, pipe.flameColor);

    car->nosInput_V = 0.8f;
    // Under boost the pipe pops for the whole second, at full throttle and at 2000 rpm, where no
    // lift-off is involved. The flame also takes the boost colour.
    EXPECT_NEAR(poppingTime(2000, 1), 1, 1e-6);
    EXPECT_EQ(pipe.flame->startColor, pipe.boostFlameColor);
    // A single frame is run by hand here because poppingTime would set the engine running again.
    car->KillEngine();
    RunFrames();
    EXPECT_FALSE(pipe.popping || pipe.flame->emission.enabled);
}

// A caliper without a wheel, an exhaust and a slip cloud without a particle system each report one
// error. Emit is called twice to show that the second call adds nothing; the matcher wants exactly
// these three, in this order.
TEST_F(Effects, PartsThatLackWhatTheyNeedSaySoOnce) {
    Spawn([](VEXO_CarController& built) {
        built.Owner().AddChild("Left").Add<VEXO_Caliper>();
        built.Owner().AddChild("Blocked").Add<VEXO_Exhaust>();
    });
    auto& cloud = Object::Create("Empty").Add<VEXO_WheelSlipParticles>();
    cloud.Emit(true);
    cloud.Emit(false);
    EXPECT_THAT(log.Errors(), ElementsAre("WheelCollider is not selected for this caliper named Left",
                                          HasSubstr("Blocked"), HasSubstr("Empty")));
}

TEST_F(Effects, TheBodyLeansWithinItsLimitsAndItsCollidersDoNot) {
    Spawn([](VEXO_CarController& built) {
        Object& rack = built.Owner().Find("Body")->AddChild("Rack", {0, 2, 0});
        // The sphere's radius and trigger flag differ from plain defaults so that the copy can be
        // seen to carry them over. The wheel collider below it is the kind that cannot be copied
        // and is given up with a warning.
        rack.Add<SphereCollider>().SetRadius(0.3f).SetTrigger(true);
        rack.AddChild("Spare").Add<WheelCollider>().SetEnabled(false);
    });
    VEXO_BodyTilt& tilt = Find<VEXO_BodyTilt>();
    EXPECT_THAT(log.Warnings(),
                ElementsAre("[CarTilt] Unsupported collider type 'WheelCollider' on 'Spare'. It will be destroyed."));
    // Colliders are moved out from under the tilting part into a separate branch, so the lean
    // stays visual and does not change what the car bumps into.
    EXPECT_EQ(tilt.TiltRoot().GetInChildren<Collider>(), nullptr);
    const auto& copy = tilt.Owner().Find("Body_Colliders/Rack_Collider")->Require<SphereCollider>();
    EXPECT_TRUE(copy.IsTrigger() && copy.Radius() == 0.3f);
    EXPECT_EQ(copy.Owner().GetLayer(), Layer::Named("VEXO_Vehicle"));

    tilt.maxTiltAngle = 7;
    tilt.forwardTiltMultiplier = tilt.sidewaysTiltMultiplier = 5;
    // With no smoothing a single OnFrame reaches the final lean, so each case can be checked
    // without waiting.
    tilt.tiltSmoothSpeed = 0;
    const struct {
        Vec3 turning;
        float forwardSpeed;
        // A yaw rate of 1 leans the body 3.75 degrees sideways; a rate of 3 would give 11.25 and
        // is held at the limit of 7. Forward lean is held at half that limit: a pitch rate of 0.1
        // gives 1.75, but -2 stops at -3.5. Driving backwards turns the sideways lean round.
        Vec3 lean;
    } cases[] = {{{0.1f, 1, 0}, 5, {1.75f, 0, 3.75f}}, {{0, 1, 0}, -5, {0, 0, -3.75f}}, {{-2, 3, 0}, 5, {-3.5f, 0, 7}}};
    for (const auto& [turning, forwardSpeed, lean] : cases) {
        // The rates are given in the car's own axes and turned into world axes first. OnFrame is
        // then called directly, so no physics step comes between to change the velocities.
        car->Rigid()->SetAngularVelocity(car->Owner().TransformDirection(turning));
        car->Rigid()->SetVelocity(car->Owner().Forward() * forwardSpeed);
        tilt.OnFrame();
        EXPECT_LT(Angle(tilt.TiltRoot().LocalRotation(), Euler(lean)), 0.1f);
        // The copied collider stays 2 above the car's origin while the visible body leans.
        EXPECT_LT(Distance(copy.Owner().Position(), car->Owner().TransformPoint({0, 2, 0})), 1e-4f);
    }
}

// The wheel turns backwards at 700 rpm, which shows that blur depends on the size of the speed and
// not on its sign.
TEST_F(Effects, CaliperAndBlurDiscStayAtTheirWheelAndSteerWithIt) {
    Spawn();
    VEXO_WheelCollider& wheel = SpinWheel(-700);
    WheelCollider& collider = wheel.GetWheelCollider();
    collider.motorTorque = 0;
    collider.steerAngle = 20;
    // Without caster and camber, steering is a plain turn about the upright axis, so the expected
    // rotation is the car's own followed by a yaw of 20 degrees.
    wheel.caster = wheel.camber = 0;
    RunFrames();
    const Point hub = wheel.wheelModel->Position();
    const Quat steered = car->Owner().Rotation() * Yaw(20);
    const Object& caliper = wheel.Owner().GetInChildren<VEXO_Caliper>()->Owner();
    EXPECT_LT(Distance(caliper.Position(), hub), 1e-3f);
    EXPECT_LT(Angle(caliper.Rotation(), steered), 0.1f);

    VEXO_WheelBlur& blur = Find<VEXO_WheelBlur>();
    const MeshRenderer& disc = *blur.wheelBlurRenderers[0].blurredWheel;
    // A wheel left of the middle has a negative x, which makes outwards point left; the disc is
    // shifted that way so that it ends up on the outer face on either side.
    const Vec3 outwards = kRight * Sign(wheel.Owner().LocalPosition().x);
    EXPECT_LT(Distance(disc.Owner().Position(), hub + car->Owner().TransformDirection(outwards) * blur.offset.x),
              1e-3f);
    EXPECT_LT(Angle(disc.Owner().Up(), steered * outwards), 0.1f);
    EXPECT_NEAR(*disc.GetMaterial()->blurIntensity, 0.35f, 0.03f);
    // The second wheel was not spun, so its disc must stay almost clear: blur is kept per wheel.
    EXPECT_LT(*blur.wheelBlurRenderers[1].blurredWheel->GetMaterial()->blurIntensity, 0.1f);
    blur.SetEnabled(false);
    EXPECT_EQ(disc.GetMaterial()->blurIntensity, 0);

    // Asked to, it sits at the middle of what the wheel model draws instead of at the model's pivot.
    const MeshRenderer& tyre = *wheel.wheelModel->GetInChildren<MeshRenderer>();
    // The added mesh pulls the middle of the drawn bounds away from the pivot. The assertion on
    // that distance makes sure the two placements can be told apart at all.
    wheel.wheelModel->AddChild("Mudflap", kForward * 0.6f).Add<MeshRenderer>(tyre.GetMesh(), tyre.GetMaterial());
    const Point middle = VEXO_GetBounds::GetBoundsCenter(*wheel.wheelModel);
    ASSERT_GT(Distance(middle, hub), 0.1f);
    // No frame runs before the next check, so Toggle has to place the disc itself.
    blur.Toggle();
    EXPECT_LT(Distance(disc.Owner().Position(), middle + car->Owner().TransformDirection(outwards) * blur.offset.x),
              1e-3f);
}

// Level 0 has full detail, level 1 drops lights, damage, particles, blur and skid marks, and from
// level 2 the sound goes too.
TEST_F(Effects, DistanceSwitchesDetailOffAndBackOn) {
    Spawn();
    VEXO_Lod& lod = *car->LOD();
    const auto expectLevel = [&](int level) {
        RunFrames(2);
        EXPECT_EQ(lod.currentLODLevel, level);
        const Component* details[] = {car->Lights(), car->Damage(), car->Particles(), &Find<VEXO_WheelBlur>()};
        for (const Component* part : details) EXPECT_EQ(part->IsEnabled(), level == 0) << level;
        EXPECT_EQ(car->AllWheelColliders()[0]->drawSkid, level == 0);
        EXPECT_EQ(car->Audio()->IsEnabled(), level < 2);
    };
    // With factor 0.8 the first border lies between 63 and 70. Factor 5 moves it to between 74 and
    // 76, not out in proportion, while 0.1 reaches the last level at 38 already.
    const struct {
        float factor, distance;
        int level;
    } cases[] = {{0.8f, 63, 0}, {0.8f, 70, 1}, {0.8f, 77, 2}, {0.8f, 96, 3}, {5, 74, 0}, {5, 76, 1}, {0.1f, 38, 3}};
    for (const auto& [factor, distance, level] : cases) {
        lod.lodFactor = factor;
        camera->Owner().SetPosition(kRight * distance);
        expectLevel(level);
    }

    // The last case left the car at level 3, so switching the part off has to bring the detail
    // back rather than freeze it.
    lod.SetEnabled(false);
    expectLevel(0);
    lod.SetEnabled(true);
    lod.forceToLatestLevel = true;
    expectLevel(2);
    // Both flags are set now, and the first level wins. Forcing the latest level gives 2 and not
    // 3.
    lod.forceToFirstLevel = true;
    expectLevel(0);
    lod.forceToFirstLevel = lod.forceToLatestLevel = false;
    // The last distance and factor would still mean level 3, so 0 shows what happens without a
    // camera.
    camera->Owner().DestroyNow();
    expectLevel(0);
}

}  // namespace
}  // namespace ll
