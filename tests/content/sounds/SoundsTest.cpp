/*
 * Measures the samples of the game's sounds: loudness, peaks, the seam of loops and the pitch of
 * instruments. Loops() splits the clips in two: those in it are tested for a smooth seam, the rest
 * for silence at their ends.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/kit/Music.h"
#include "content/sounds/Sounds.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/TestWorld.h"

namespace ll::sounds {
namespace {

// A new looping clip has to be added here, or it is judged as a shot and its seam goes unchecked.
AudioClips Loops() {
    return {EngineIdleOn(), EngineIdleOff(), EngineLowOn(),   EngineLowOff(), EngineMedOn(),
            EngineMedOff(), EngineHighOn(),  EngineHighOff(), Turbo(),        Nos(),
            ReverseWhine(), CarWind(),       BrakeSqueal(),   FlatTyre(),     SkidAsphalt(),
            SkidGrass(),    SkidGravel(),    CeilingFan(),    WindAmbience(), RadioStatic()};
}

TEST(Sounds, EveryClipIsAudibleUnclippedAndNamedApartAndShotsEndInSilence) {
    const LogCapture log;
    const AudioClips loops = Loops();
    std::set<std::string> names;
    for (const AudioClipPtr& clip : All()) {
        SCOPED_TRACE(clip->Name());
        EXPECT_TRUE(names.insert(clip->Name()).second);
        const std::span<const float> samples = clip->Samples();
        EXPECT_GT(Rms(samples), 0.004f);
        EXPECT_LT(Peak(samples), 0.95f);
        // Finds loops by comparing clip pointers, so All() and the functions in Loops() must hand
        // out the same objects.
        if (std::ranges::count(loops, clip) == 0) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
        }
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(Sounds, LoopsHaveNeitherAClickNorADipAtTheSeam) {
    constexpr std::size_t kNear = kSampleRate / 8;
    for (const AudioClipPtr& clip : Loops()) {
        SCOPED_TRACE(clip->Name());
        const std::span<const float> samples = clip->Samples();
        // The jump from the last sample back to the first may be no larger than steps the clip
        // already makes in its last eighth of a second.
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples.last(kNear)));
        EXPECT_NEAR(Rms(samples.last(kNear)) / Rms(samples.first(kNear)), 1, 0.45f);
    }
}

TEST(Song, EveryInstrumentPlaysTheWrittenNoteAtItsTime) {
    using namespace kit;
    for (const Instrument instrument : {Guitar, TwangGuitar, Bass, Harmonica, Whistle, Organ, ElectricPiano}) {
        RandomSource random(1);
        Song song({.stepSeconds = 0.25f, .stepsPerBar = 4}, "C", random);
        // A step lasts 0.25 s, so the rest fills the first 0.5 s and Bb4 sounds from 0.5 to 1 s.
        const std::span<const float> samples = song.Melody(instrument, 1, "-:2 Bb4:2 |").mix.samples;
        EXPECT_EQ(Peak(samples.first(kSampleRate / 2)), 0);
        // Starts at 0.6 s, past the attack. The band from 380 to 560 Hz holds the 466.2 Hz of Bb4
        // but not its octave at 932 Hz.
        EXPECT_NEAR(StrongestFrequency(samples.subspan(kSampleRate * 6 / 10), 380, 560), 466.2f, 2.5f);
    }
}

}  // namespace
}  // namespace ll::sounds
