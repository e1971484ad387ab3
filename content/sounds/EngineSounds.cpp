/*
 * Synthesises the engine one firing at a time. Running lays a puff of pressure and a valve tick
 * for each firing along an rpm contour, then shapes the puffs into exhaust noise. Layer runs it at
 * a steady speed for the loops on and off load, and Starting runs it twice, for the cranking and
 * for the catch. The pops, blow-offs and the two other loops are recipes of their own, made from
 * bursts and filtered noise.
 */
#include "content/sounds/EngineSounds.h"

#include "content/kit/Synth.h"
#include "content/sounds/Bodies.h"

namespace ll::sounds {
namespace {

using namespace kit;

/// In firing order. No two cylinders of an old engine pull alike, which is what gives it its beat.
constexpr std::array<float, 4> kCylinderStrength{1, 0.72f, 0.9f, 0.6f};
// Shares of the firing interval: at 900 rpm that is 33.3 ms, so 0.05 is 1.7 ms late and -0.03 is 1
// ms early. The first is 0, which keeps the first puff from starting before the sound does.
constexpr std::array<float, 4> kCylinderLag{0, 0.05f, -0.03f, 0.04f};
// Holds a whole number of four-cylinder rounds at each layer's speed: 15 at 900 rpm, 35 at 2100,
// 60 at 3600 and 90 at 5400. The beat can then carry on from the end of the loop to its start.
constexpr float kLoopSeconds = 2;

const Modes kExhaust{{84, 0.012f}, {172, 0.008f}, {335, 0.005f, 0.7f}, {690, 0.002f, 0.35f}};

/// A four-stroke four fires twice a turn. `load` goes from overrun at 0 to full throttle at 1.
Sound Running(float seconds, const Contour& rpm, float load, RandomSource& random) {
    Sound pressure(seconds);
    Sound valves(seconds);
    double time = 0;
    for (std::size_t firing = 0; time < seconds; ++firing) {
        // The speed is read afresh at each firing, so a contour can sweep. It must stay above
        // zero, or time would not advance properly.
        const double interval = 30.0 / rpm.At(static_cast<float>(time));
        const std::size_t cylinder = firing % kCylinderStrength.size();
        const auto start = static_cast<float>(time + interval * kCylinderLag[cylinder]);
        // Below 1800 rpm the 5 ms cap applies; above it puffs shrink with the interval, to 2.5 ms
        // at 3600, so that they stay distinct.
        const float width = std::min(static_cast<float>(interval) * 0.3f, 0.005f);
        const float strength = kCylinderStrength[cylinder] * (1 - random.Value() * Lerp(0.4f, 0.15f, load));

        Sound puff = Noise(width * 6, random).LowPass(Lerp(1500, 3200, load)).Gain(Lerp(0.7f, 1.1f, load));
        // Lifts the noise to one side, so that each puff is a push of pressure and the firing rate
        // is heard as a note, not just as hiss.
        for (float& sample : puff.samples) sample += 1;
        pressure.Add(puff.Decay(Lerp(0.0009f, 0.0003f, load), width), strength, start);
        valves.Add(Burst(3400, 0.002f, random), strength, static_cast<float>(time + interval / 2));
        time += interval;
    }
    // Removes the standing offset that the lifted puffs add up to, before Drive can distort it.
    pressure.HighPass(30);
    // The copy is made before Normalize changes pressure, because the object of a call is
    // evaluated before its arguments. Under load more of the direct sound is let through.
    Sound exhaust = Sound(pressure).Resonate(kExhaust).Add(pressure.Normalize(), Lerp(0.35f, 0.7f, load));
    exhaust.Drive(Lerp(1, 2.6f, load)).LowPass(Lerp(1300, 3000, load));
    return exhaust.Add(valves.Normalize(), 0.03f);
}

AudioClipPtr Layer(std::string name, float rpm, float load, float loudness) {
    return Loop(std::move(name), kLoopSeconds, loudness,
                [=](float seconds, RandomSource& random) { return Running(seconds, rpm, load, random); });
}

/// The starter turns for `cranking` seconds before the engine catches.
Sound Starting(float cranking, RandomSource& random) {
    // One wave drives both the starter's pitch and its loudness, so that it labours in time. Its 6
    // to 9.5 Hz follows the cranking engine below, which fires 6 times a second at 180 rpm and 9.7
    // at 290.
    const Sound compressions = Sine(cranking, {{0, 6}, {cranking, 9.5f}});
    Sound starter = Saw(cranking, {{0, 90}, {0.12f, 190}, {cranking, 230}}).Warp(compressions, 0.16f).BandPass(850);
    starter.Normalize()
        .Add(Running(cranking, {{0, 180}, {cranking, 290}}, 0, random), 0.9f)
        .Modulate(compressions, 0.5f);
    // The knots are in time order only while cranking is longer than 0.13 s; the callers pass 0.85
    // and 0.35.
    starter.Gain({{0, 0}, {0.05f, 0.4f}, {cranking - 0.08f, 0.45f}, {cranking, 0}}).Add(Strike(kLatch, 1.5f), 0.4f);

    // The flare settles at the idle layer's own speed, so that the idle loop can take over at the
    // same pitch.
    Sound engine = Running(1.1f, {{0, 500}, {0.3f, 1900}, {1.1f, kIdleLayerRpm}}, 0.7f, random);
    // The catch overlaps the starter by 0.1 s. The long start thus ends at 0.85 - 0.1 + 1.1 = 1.85
    // s, within its clip of 1.9.
    return starter.Add(engine.Gain({{0, 0.4f}, {0.2f, 1}, {1.1f, 0}}), 1, cranking - 0.1f);
}

}  // namespace

AudioClipPtr EngineIdleOn() {
    static const AudioClipPtr clip = Layer("Engine Idle On", kIdleLayerRpm, 1, -19);
    return clip;
}

AudioClipPtr EngineIdleOff() {
    static const AudioClipPtr clip = Layer("Engine Idle Off", kIdleLayerRpm, 0, -23);
    return clip;
}

AudioClipPtr EngineLowOn() {
    static const AudioClipPtr clip = Layer("Engine Low On", kLowLayerRpm, 1, -16);
    return clip;
}

AudioClipPtr EngineLowOff() {
    static const AudioClipPtr clip = Layer("Engine Low Off", kLowLayerRpm, 0, -20);
    return clip;
}

AudioClipPtr EngineMedOn() {
    static const AudioClipPtr clip = Layer("Engine Med On", kMedLayerRpm, 1, -15);
    return clip;
}

AudioClipPtr EngineMedOff() {
    static const AudioClipPtr clip = Layer("Engine Med Off", kMedLayerRpm, 0, -19);
    return clip;
}

AudioClipPtr EngineHighOn() {
    static const AudioClipPtr clip = Layer("Engine High On", kHighLayerRpm, 1, -14);
    return clip;
}

AudioClipPtr EngineHighOff() {
    static const AudioClipPtr clip = Layer("Engine High Off", kHighLayerRpm, 0, -18);
    return clip;
}

AudioClipPtr EngineStart() {
    static const AudioClipPtr clip =
        Shot("Engine Start", 1.9f, -18, [](RandomSource& random) { return Starting(0.85f, random); });
    return clip;
}

AudioClipPtr EngineQuickStart() {
    static const AudioClipPtr clip =
        Shot("Engine Quick Start", 1.4f, -17, [](RandomSource& random) { return Starting(0.35f, random); });
    return clip;
}

AudioClips ExhaustPops() {
    static const AudioClips clips = Takes(3, "Exhaust Pop", 0.5f, -17, [](RandomSource& random) {
        Sound pops;
        // The random gaps give at least two pops, as the widest gap of 0.16 s still leaves room
        // for a second.
        for (float time = 0; time < 0.3f; time += random.Range(0.05f, 0.16f)) {
            const Sound pop = Burst(random.Range(500.0f, 1100.0f), 0.014f, random).Add(Thump(105, 0.02f)).Drive(3);
            pops.Add(pop, random.Range(0.4f, 1.0f), time);
        }
        return pops;
    });
    return clips;
}

AudioClips BlowOffs() {
    static const AudioClips clips = Takes(2, "Blow-off", 0.6f, -19, [](RandomSource& random) {
        Sound hiss = Noise(0.6f, random).BandPass({{0, 4200}, {0.6f, 2000}}, 2.5f);
        return hiss.Modulate(Sine(0.6f, {{0, random.Range(24.0f, 32.0f)}, {0.6f, 13}}), 0.7f).Decay(0.01f, 0.15f);
    });
    return clips;
}

AudioClipPtr Turbo() {
    static const AudioClipPtr clip = Loop("Turbo", 2, -31, [](float seconds, RandomSource& random) {
        // The narrow band is normalised first because so little of the noise survives it; the sine
        // at the same 3600 Hz steadies its pitch.
        Sound whistle = Noise(seconds, random).BandPass(3600, 45).Normalize().Add(Sine(seconds, 3600), 0.3f);
        return whistle.Add(Noise(seconds, random).BandPass(2400), 0.35f);
    });
    return clip;
}

AudioClipPtr Nos() {
    static const AudioClipPtr clip = Loop("NOS", 2, -22, [](float seconds, RandomSource& random) {
        Sound jet = Noise(seconds, random).BandPass(3800, 0.9f).LowPass(8000);
        return jet.Add(Noise(seconds, random).LowPass(300), 2.5f).Modulate(Wander(seconds, 30, random), 0.2f);
    });
    return clip;
}

}  // namespace ll::sounds
