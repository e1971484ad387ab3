/*
 * Checks which sounds play, how loud and at what pitch, for given values of the car's state. The
 * fixture builds a car whose parts are switched off and adds a running VEXO_Audio, so what a test
 * writes into engine, gearbox or speed fields stays put until the audio reads it in the next
 * frame. Crashes and burst tyres come in by calling the car's own handlers. Many sources are made
 * and destroyed on demand, so the tests also check whether a reference to one has become null.
 */
#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "platform/physics/Collision.h"
#include "tests/support/TestWorld.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/feedback/effects/VEXO_Exhaust.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"

namespace ll {
namespace {

/// A car on a stand: its other parts are switched off, and the test writes what they would publish.
class CarSound : public testing::Test {
protected:
    CarSound() {
        Build("Car", [this](Object& root) {
            car = root.Add<VEXO_CarController>();
            engine = root.AddChild("Engine").Add<VEXO_Engine>();
            root.AddChild("Gearbox").Add<VEXO_Gearbox>();
            Object& addons = root.AddChild("Addons");
            addons.Add<VEXO_OtherAddons>();
            nos = addons.AddChild("Nos").Add<VEXO_Nos>();
            pipe = addons.AddChild("Exhausts").Add<VEXO_Exhausts>().Owner().AddChild("Pipe").Add<VEXO_Exhaust>();
            // Runs before the audio is added, so the audio is left enabled while the other parts
            // cannot overwrite the values a test sets.
            for (Component* part : root.GetAllInChildren<Component>(Inactive::Include)) part->SetEnabled(false);
            audio = root.AddChild("Audio").Add<VEXO_Audio>();
            audio->SetUpFrom(Clips());
        });
        engine->turboCharged = true;
        test.RunFrames(3);
    }

    // One clip serves several sounds, as the tests look at sources, volumes and pitches and not at
    // what is heard. The medium layer is the one engine layer given clips here.
    static VEXO_Settings Clips() {
        VEXO_Settings settings;
        settings.engineMedClipOn = settings.engineMedClipOff = sounds::EngineMedOn();
        settings.reversingClip = settings.windClip = settings.NOSClip = settings.turboClip = sounds::CarWind();
        settings.engineStartClip = settings.wheelDeflateClip = sounds::EngineStart();
        settings.gearClips = settings.crashClips = settings.blowoutClip = settings.exhaustFlameClips =
            sounds::Crashes();
        return settings;
    }

    // The contact lives only for this call, so it must be used before the handler returns. For a
    // knock too soft to sound, the returned reference is empty if no crash came before.
    Ref<AudioSource> Crash(float impulse) {
        const ContactPoint contact{.point = {1, 2, 3}};
        car->OnCollisionEnter({.contacts = {&contact, 1}, .impulse = {0, impulse, 0}});
        return audio->crashSound.audioSource;
    }

    TestWorld test;
    Ref<VEXO_CarController> car;
    Ref<VEXO_Engine> engine;
    Ref<VEXO_Nos> nos;
    Ref<VEXO_Exhaust> pipe;
    Ref<VEXO_Audio> audio;
};

TEST_F(CarSound, ALayerFollowsItsWindowAndIsSplitByTheThrottle) {
    struct Case {
        float rpm, throttle, on, off, pitch;
    };
    const VEXO_Audio::EngineSound& medium = *audio->engineSounds[1];
    // The throttle divides the layer's volume between the two sources: at 4500 and half throttle,
    // 0.65 * 0.5 = 0.325 each. Pitch runs from 0.85 at 2000 to 1.75 at 7000 and is held beyond
    // both ends, so 3250 gives 0.85 + 0.9 * 0.25 = 1.075.
    for (const Case& c : {Case{1000, 1, 0, 0, 0.85f},
                          {4500, 1, 0.65f, 0, 1.3f},
                          {4500, 0.5f, 0.325f, 0.325f, 1.3f},
                          {3250, 0, 0, 0.4875f, 1.075f},
                          {7000, 1, 0, 0, 1.75f},
                          {7001, 1, 0.6487f, 0, 1.75f},
                          {7490, 1, 0, 0, 1.75f}}) {
        car->engineRPM = c.rpm;
        car->throttleInput_V = c.throttle;
        test.RunFrames();
        EXPECT_NEAR(medium.audioSourceOn->volume, c.on, 1e-4f) << c.rpm;
        EXPECT_NEAR(medium.audioSourceOff->volume, c.off, 1e-4f) << c.rpm;
        EXPECT_NEAR(medium.audioSourceOn->pitch, c.pitch, 1e-4f) << c.rpm;
    }

    const Ref<AudioSource> source = medium.audioSourceOn;
    audio->DisableEngineSounds();
    test.RunFrames(2);
    EXPECT_FALSE(source);
}

TEST_F(CarSound, WhineAndWindFollowTheSpeed) {
    car->speed = 250;
    test.RunFrames();
    EXPECT_EQ(audio->reverseSound.audioSource->volume, 0);
    EXPECT_EQ(audio->windSound.audioSource->volume, 0);

    car->speed = -50;
    // The wind was silent even at 250 until its limit was raised. It now sounds at -50, so it goes
    // by the size of the speed and not its sign, unlike the whine, which needs reverse.
    audio->windSound.maxVolume = 2;
    test.RunFrames();
    EXPECT_EQ(audio->reverseSound.audioSource->volume, 1);
    EXPECT_EQ(audio->reverseSound.audioSource->pitch, 1);
    EXPECT_FLOAT_EQ(audio->windSound.audioSource->volume, 0.1f);
}

TEST_F(CarSound, EachEventOfTheDrivetrainIsHeard) {
    const auto heard = [this] {
        test.RunFrames();
        int count = 0;
        for (const AudioSource* source : audio->Owner().GetAllInChildren<AudioSource>()) {
            // A source that plays at zero volume does not count, so the idle layers leave the
            // starting count at 0.
            count += source->IsPlaying() && source->volume > 0;
        }
        return count;
    };
    EXPECT_EQ(heard(), 0);
    engine->engineStarting = engine->turboBlowOut = nos->nosInUse = pipe->popping = true;
    engine->turboChargePsi = 6;
    car->currentGear = 1;
    car->OnWheelDeflated();
    // Seven causes: starter, blow-out, nitrous, exhaust pop, turbo pressure, gear change and burst
    // tyre. The second count comes a frame later with the flags still set and must not find more,
    // so a lasting flag does not start its sound again.
    EXPECT_EQ(heard(), 7);
    EXPECT_EQ(heard(), 7);

    engine->engineStarting = engine->turboBlowOut = nos->nosInUse = pipe->popping = false;
    engine->turboChargePsi = 0;
    test.RunSeconds(2);
    EXPECT_EQ(heard(), 0);
    EXPECT_FALSE(audio->gearboxSound.audioSource);
}

TEST_F(CarSound, OnlyTheLastFiveCrashesSoundAndKnocksAreSilent) {
    EXPECT_FALSE(Crash(799));
    const Ref<AudioSource> first = Crash(10000);
    EXPECT_FLOAT_EQ(first->volume, 0.5f);
    EXPECT_EQ(first->Owner().Position(), Point(1, 2, 3));
    // With the first one this makes six crashes, so the oldest source has to be destroyed to keep
    // five.
    for (int i = 0; i < 5; ++i) Crash(50000);
    test.RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(audio->crashAudioSources.size(), 5u);

    test.RunSeconds(2);
    // The earlier crashes have finished after 2 s, so the list holds just the new one instead of
    // still counting them.
    Crash(10000);
    EXPECT_EQ(audio->crashAudioSources.size(), 1u);
}

TEST_F(CarSound, DisablingSilencesItAndEnablingRestoresOnlyWhatWasOn) {
    const Ref<AudioSource> layer = audio->engineSounds[1]->audioSourceOn;
    // Switched off beforehand, so that it must still be off after the audio and then the whole car
    // have been turned off and on.
    audio->windSound.audioSource->Owner().SetActive(false);
    audio->SetEnabled(false);
    EXPECT_FALSE(layer->IsPlaying());
    audio->SetEnabled(true);
    car->Owner().SetActive(false);
    car->Owner().SetActive(true);
    test.RunFrames();
    EXPECT_TRUE(layer->IsPlaying());
    EXPECT_TRUE(audio->reverseSound.audioSource->IsPlaying());
    EXPECT_FALSE(audio->windSound.audioSource->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace ll
