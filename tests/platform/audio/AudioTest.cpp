/*
 * Plays generated sine waves and checks both when sounds end and what they sound like. The first
 * tests ask the sources alone, while those on the Mix fixture record the mixed output and measure
 * its level, frequencies and jumps. Sources are set up through two helpers, time passes by running
 * the test world, and each recording stays in one shared capture until it is cleared.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioFilters.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

// Each sine has an amplitude of 0.4, so two together stay below full scale. The frequencies are
// captured by value because the samples may be asked for long after this call, or not at all.
AudioClipPtr Sines(std::vector<float> frequencies, float seconds = 1) {
    return std::make_shared<AudioClip>("Sines", seconds, [frequencies](std::span<float> samples) {
        for (const float hertz : frequencies) {
            const double step = 2 * std::numbers::pi * hertz / kSampleRate;
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += 0.4f * std::sin(step * i);
        }
    });
}

AudioSource& NewSource(AudioClipPtr clip) {
    auto& source = Object::Create("Source").Add<AudioSource>();
    source.Play(std::move(clip));
    return source;
}

TEST(SilentAudio, ClipsEndOnTimeWithoutEverBeingMade) {
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        TestWorld test;
        Time::SetScale(0);
        AudioSource& source = NewSource(Sines({440}));
        source.pitch = pitch;
        // Sound ignores the time scale of 0. At pitch 2 the one-second clip lasts 0.5 seconds, so
        // it must still play at 0.46 and be over by 0.54.
        test.RunSeconds(1 / pitch - 0.04);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        test.RunSeconds(0.08);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
        EXPECT_FALSE(source.clip->IsReady());
    }
}

TEST(SilentAudio, ALoopEndsOnlyWhenItsClipChangesOrItsObjectIsSwitchedOff) {
    TestWorld test;
    AudioSource& source = NewSource(Sines({440}));
    source.loop = true;
    test.RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    source.clip = Sines({220});
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Owner().SetActive(false);
    // Playing on an inactive object has no effect; the later activation starts the sound only
    // because playOnAwake is set before it.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.playOnAwake = true;
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(SilentAudio, WithSpeakersClipsStillEndByTheWorldsClock) {
    // A driver that mixes in real time and plays to nobody.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The driver has to be chosen before this world is made, as OpenAL Soft reads the variable
    // while it initialises.
    TestWorld test({.headless = false});
    AudioSource& source = NewSource(Sines({440}));
    Audio::Prepare({source.clip, Sines({220})});
    test.RunSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    test.RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(test.log.Errors().empty());
}

class Mix : public testing::Test {
protected:
    /// Lets changes settle, then records.
    std::span<const float> Listen() {
        test.RunFrames(3);
        mix.Clear();
        test.RunSeconds(0.2);
        return mix.left;
    }

    AudioSource& NewLoop(std::vector<float> frequencies = {500}) {
        AudioSource& source = NewSource(Sines(std::move(frequencies)));
        source.loop = true;
        return source;
    }

    // Declared before the capture, so the world exists when the capture is made and outlasts it.
    TestWorld test;
    AudioCapture mix;
};

TEST_F(Mix, VolumesMultiplyAndPitchTransposes) {
    AudioSource& source = NewLoop();
    const float full = Rms(Listen());
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(Rms(mix.right), full, 0.001f);

    source.volume = 0.5f;
    source.outputGroup = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Half", 0.5f});
    source.pitch = 1.5f;
    // The source's 0.5 times the group's 0.5 leaves a quarter of the level, and 500 Hz at pitch
    // 1.5 becomes 750.
    EXPECT_NEAR(Rms(Listen()) / full, 0.25f, 0.005f);
    EXPECT_NEAR(StrongestFrequency(mix.left, 400, 900), 750, 5);
}

TEST_F(Mix, APositionalSoundFadesWithDistanceAndComesFromItsSideFarFromTheOrigin) {
    Object& ears = Object::Create("Ears");
    // At 1e8 neighbouring floats lie 8 units apart, so the offsets used here survive only if
    // positions are subtracted in double precision first.
    ears.SetPose({0, 0, 1e8}, Yaw(90));
    ears.Add<AudioListener>();
    AudioSource& source = NewLoop();
    source.spatialBlend = 1;
    // The source jumps from place to place between recordings, which would otherwise bend its
    // pitch.
    source.dopplerLevel = 0;
    source.minDistance = 10;
    source.maxDistance = 100;
    const auto levelAt = [&](const Vec3& offset) {
        source.Owner().SetPosition(ears.TransformPoint(offset));
        return Rms(Listen());
    };

    const float near = levelAt({0, 0, 10});
    // Beyond the minimum distance the level falls as 10 / distance, so 40 gives a quarter. The
    // linear rolloff below gives (100 - 55) / (100 - 10) = 0.5.
    EXPECT_NEAR(levelAt({0, 0, 40}) / near, 0.25f, 0.01f);
    EXPECT_LT(levelAt({0, 0, 101}), 1e-4f);
    const float leftEar = levelAt({3, 0, 0});
    EXPECT_GT(Rms(mix.right), 3 * leftEar);
    source.rolloff = AudioRolloff::Linear;
    EXPECT_NEAR(levelAt({0, 0, 55}) / near, 0.5f, 0.01f);
}

TEST_F(Mix, AnApproachingSoundIsHigher) {
    AudioSource& source = NewLoop();
    source.spatialBlend = 1;
    // A tenth of the speed of sound, so the waves are squeezed to 0.9 of their length and 500 Hz
    // is heard as about 556.
    constexpr float kSpeed = 34.3f;
    for (int frame = 0; frame < 50; ++frame) {
        // The first 40 frames let the motion settle; only the last ten are measured.
        if (frame == 40) mix.Clear();
        source.Owner().SetPosition({0, 0, 60 - kSpeed * TestWorld::kFrame * frame});
        test.RunFrames();
    }
    EXPECT_NEAR(StrongestFrequency(mix.left, 400, 700), 500 / 0.9f, 5);
}

TEST_F(Mix, EachFilterKeepsItsSideOfTheCutoff) {
    AudioSource& source = NewLoop({200, 5000});
    auto& lowPass = source.Owner().Add<AudioLowPassFilter>();
    lowPass.cutoffFrequency = 1000;
    Listen();
    EXPECT_GT(AmplitudeAt(mix.left, 200), 15 * AmplitudeAt(mix.left, 5000));

    lowPass.SetEnabled(false);
    source.Owner().Add<AudioHighPassFilter>().cutoffFrequency = 1000;
    source.Play();
    Listen();
    EXPECT_GT(AmplitudeAt(mix.left, 5000), 15 * AmplitudeAt(mix.left, 200));
}

TEST_F(Mix, ThePauseHoldsEverySoundButThoseThatIgnoreIt) {
    AudioSource& held = NewSource(Sines({500}));
    NewLoop({2000}).ignoreListenerPause = true;
    test.RunFrames(2);
    Audio::SetPaused(true);
    // Twice the length of the held clip: had it gone on counting during the pause, it would have
    // ended by now.
    test.RunSeconds(2);
    EXPECT_LT(AmplitudeAt(Listen(), 500), 0.001f);
    EXPECT_GT(AmplitudeAt(mix.left, 2000), 0.1f);
    EXPECT_TRUE(held.IsPlaying());
    Audio::SetPaused(false);
    EXPECT_GT(AmplitudeAt(Listen(), 500), 0.1f);
}

TEST_F(Mix, ADestroyedSourceEndsWithoutAClick) {
    AudioSource& source = NewLoop({110});
    EXPECT_GT(AmplitudeAt(Listen(), 110), 0.1f);
    const float steady = LargestStep(mix.left);

    source.Owner().DestroyNow();
    // The capture is not cleared before this, so it contains the very moment of destruction. A
    // sound cut off abruptly would show there as a step far larger than those of the slow 110 Hz
    // wave.
    test.RunSeconds(0.2);
    EXPECT_LT(LargestStep(mix.left), 1.5f * steady);
    EXPECT_LT(Peak(Listen()), 1e-4f);
}

TEST_F(Mix, MoreSoundsThanChannelsNeitherClipNorUseTheChannelsUp) {
    const AudioClipPtr blast = Sines({300}, 0.2f);
    // In step with each other, 300 sines of 0.4 would add up to 120, far above the full scale of
    // 1.
    for (int i = 0; i < 300; ++i) NewSource(blast);
    test.RunSeconds(0.3);
    EXPECT_GT(Peak(mix.left), 0.5f);
    EXPECT_LT(Peak(mix.left), 1.0001f);
    // A sine with its tops cut off would have a third harmonic.
    EXPECT_LT(AmplitudeAt(mix.left, 900), 0.02f * AmplitudeAt(mix.left, 300));

    // By now all the blasts are over, so a new sound is heard only if they gave their channels
    // back.
    test.RunSeconds(3);
    NewLoop();
    EXPECT_GT(Rms(Listen()), 0.1f);
}

}  // namespace
}  // namespace ll
