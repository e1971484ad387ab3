/*
 * Synthesises the noises of a car apart from its engine by layering struck bodies, filtered noise,
 * clicks and wavering tones. Each public function hands a recipe to Takes for several variants, to
 * Shot for a single sound or to Loop for a repeating one. The result sits in a function-local
 * static, so the request is made on the first call and later calls return the same clips. In the
 * recipes, Add takes a layer, its gain and its start in seconds.
 */
#include "content/sounds/VehicleSounds.h"

#include "content/kit/Synth.h"
#include "content/sounds/Bodies.h"

namespace ll::sounds {
namespace {

using namespace kit;

Sound Crash(RandomSource& random) {
    const float size = random.Range(0.85f, 1.3f);
    Sound crash = Thump(62, 0.09f).Add(Strike(kSteelPanel, size)).Add(Burst(900, 0.07f, random));
    const Sound crumpling = Clicks(0.6f, {{0, 260}, {0.6f, 25}}, 1, random).Resonate(kTin).Decay(0.005f, 0.2f);
    // Drive comes after the impact layers and before the loop below, so the small debris is mixed
    // in without it.
    crash.Add(crumpling, 0.9f).Add(Strike(kSteelPanel, size * 0.7f), 0.5f, random.Range(0.07f, 0.14f)).Drive(3);
    // Glass and trim come down afterwards.
    for (float time = 0.1f; time < 0.9f; time += random.Range(0.02f, 0.14f)) {
        // Later pieces are quieter: the gain is 0.09 at 0.1 s and close to 0.01 just before 0.9 s.
        // Gaps of 0.02 to 0.14 s give roughly 6 to 40 pieces.
        crash.Add(Strike(kCoin, random.Range(0.6f, 1.2f)), 0.1f * (1 - time), time);
    }
    return crash;
}

/// A tone that cannot hold its pitch, as rubber and brake linings make.
Sound Squeal(float seconds, float hertz, float unsteadiness, RandomSource& random) {
    // The overtones are added before the warping so that all three bend together and stay in tune.
    Sound tone = Sine(seconds, hertz).Add(Sine(seconds, hertz * 2), 0.4f).Add(Sine(seconds, hertz * 3), 0.15f);
    // One slow and one fast wander; a larger unsteadiness deepens both.
    tone.Warp(Wander(seconds, 16, random), unsteadiness).Warp(Wander(seconds, 220, random), unsteadiness);
    return tone.Modulate(Wander(seconds, 11, random), 0.45f).Normalize();
}

// Filtering takes away much of the noise's level, so Normalize comes last and callers can set
// their gains against a known level.
Sound Rumble(float seconds, float hertz, RandomSource& random) {
    return Noise(seconds, random).LowPass(hertz).Modulate(Wander(seconds, 14, random), 0.4f).Normalize();
}

}  // namespace

AudioClips GearChanges() {
    static const AudioClips clips = Takes(3, "Gear Change", 0.3f, -28, [](RandomSource& random) {
        // The lever clicks first; the heavier clunk of the box follows 0.06 to 0.1 s later.
        Sound lever = Strike(kLatch, random.Range(1.8f, 2.2f)).Gain(0.4f);
        return lever.Add(Strike(kSteelPanel, 0.5f).Add(Thump(120, 0.02f)), 1, random.Range(0.06f, 0.1f));
    });
    return clips;
}

AudioClips Crashes() {
    static const AudioClips clips = Takes(4, "Crash", 1.2f, -11, Crash);
    return clips;
}

AudioClipPtr SuspensionBump() {
    static const AudioClipPtr clip = Shot("Suspension Bump", 0.4f, -22, [](RandomSource&) {
        return Thump(68, 0.05f).Add(Strike(kSteelPanel, 0.8f), 0.35f, 0.01f);
    });
    return clip;
}

AudioClipPtr Indicator() {
    static const AudioClipPtr clip = Shot(
        "Indicator", 0.08f, -32, [](RandomSource&) { return Strike(kLatch, 1.25f).Add(Strike(kPlank, 0.3f), 0.6f); });
    return clip;
}

AudioClipPtr TyreDeflate() {
    static const AudioClipPtr clip = Shot("Tyre Deflate", 1.6f, -15, [](RandomSource& random) {
        // The length of 1.6 s appears in the clip, the noise and the last knot of the falling
        // band, and the three have to change together.
        Sound air = Noise(1.6f, random).BandPass({{0, 4500}, {1.6f, 1800}}, 1.5f).Decay(0.01f, 0.5f);
        return air.Add(Burst(700, 0.025f, random).Add(Thump(110, 0.03f)).Drive(3));
    });
    return clip;
}

AudioClipPtr TyreInflate() {
    static const AudioClipPtr clip = Shot("Tyre Inflate", 1.1f, -24, [](RandomSource& random) {
        // The band rises as the tyre fills. The air is cut to nothing at 0.9 s, just where the
        // latch click starts, and the clip runs on to 1.1 s to let that ring.
        Sound air =
            Noise(1, random).BandPass({{0, 1400}, {1, 3800}}, 4).Gain({{0, 0}, {0.1f, 1}, {0.85f, 0.8f}, {0.9f, 0}});
        return air.Add(Strike(kLatch), 0.5f, 0.9f);
    });
    return clip;
}

AudioClipPtr ReverseWhine() {
    static const AudioClipPtr clip = Loop("Reverse Whine", 2, -24, [](float seconds, RandomSource& random) {
        // In a loop of 2 s the tones at 620, 931 and 21 Hz all complete whole cycles, so they meet
        // themselves at the seam. Keep hertz times seconds whole when tuning them.
        Sound teeth = Saw(seconds, 620).LowPass(1900).Add(Sine(seconds, 931), 0.3f).Modulate(Sine(seconds, 21), 0.25f);
        // The noise band sits on the second harmonic of the saw, 2 x 620 = 1240.
        return teeth.Add(Noise(seconds, random).BandPass(1240, 6), 0.6f);
    });
    return clip;
}

AudioClipPtr CarWind() {
    static const AudioClipPtr clip = Loop("Car Wind", 4, -11, [](float seconds, RandomSource& random) {
        Sound air = Noise(seconds, random).BandPass(900, 0.6f).LowPass(3000).Modulate(Wander(seconds, 2, random), 0.2f);
        // The air is normalised first, which makes 1.2 a true ratio: the low rumble outweighs the
        // hiss.
        return air.Normalize().Add(Rumble(seconds, 260, random), 1.2f);
    });
    return clip;
}

AudioClipPtr BrakeSqueal() {
    static const AudioClipPtr clip = Loop("Brake Squeal", 2, -23, [](float seconds, RandomSource& random) {
        Sound linings = Noise(seconds, random).BandPass(1500, 1.2f).Modulate(Sine(seconds, 9), 0.3f);
        return linings.Add(Squeal(seconds, 2650, 0.004f, random), 0.3f);
    });
    return clip;
}

AudioClipPtr FlatTyre() {
    static const AudioClipPtr clip = Loop("Flat Tyre", 2, -20, [](float seconds, RandomSource& random) {
        // Eight flaps a second make 16 in the loop. The higher resonances die sooner, which keeps
        // the flap dull.
        Sound flaps = Clicks(seconds, 8, 0, random).Resonate({{95, 0.025f}, {210, 0.015f}, {520, 0.007f, 0.6f}});
        return flaps.Add(Rumble(seconds, 420, random), 0.3f);
    });
    return clip;
}

AudioClipPtr SkidAsphalt() {
    static const AudioClipPtr clip = Loop("Skid Asphalt", 3, -15, [](float seconds, RandomSource& random) {
        // Each Squeal draws its own wander, so the two tones drift against each other instead of
        // sounding like one chord.
        Sound tyres = Squeal(seconds, 960, 0.035f, random);
        tyres.Add(Squeal(seconds, 1230, 0.04f, random), 0.6f);
        tyres.Add(Noise(seconds, random).BandPass(1300, 1.5f), 0.7f);
        return tyres.Add(Rumble(seconds, 300, random), 0.5f);
    });
    return clip;
}

AudioClipPtr SkidGrass() {
    static const AudioClipPtr clip = Loop("Skid Grass", 3, -20, [](float seconds, RandomSource& random) {
        Sound stalks =
            Noise(seconds, random).BandPass(1900, 0.7f).LowPass(5000).Modulate(Wander(seconds, 35, random), 0.6f);
        return stalks.Add(Rumble(seconds, 240, random), 1.3f);
    });
    return clip;
}

AudioClipPtr SkidGravel() {
    static const AudioClipPtr clip = Loop("Skid Gravel", 3, -18, [](float seconds, RandomSource& random) {
        // The clicks come about 1.9 ms apart on average, while the resonances last 1 ms or less,
        // so single stones stay audible instead of merging into a tone.
        Sound stones = Clicks(seconds, 520, 1, random).Resonate({{850, 0.001f}, {1900, 0.001f}, {3700, 0.0006f, 0.6f}});
        return stones.Modulate(Wander(seconds, 18, random), 0.5f).Add(Rumble(seconds, 330, random), 0.5f);
    });
    return clip;
}

}  // namespace ll::sounds
