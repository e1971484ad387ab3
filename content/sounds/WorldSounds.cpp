/*
 * Synthesises footsteps, landings, handled items, doors, furniture, pouring, bystanders' voices
 * and wind. The helpers at the top model a surface or a movement, and the public functions combine
 * them with their own contours, gains and start times before passing them to Takes, Shot or Loop.
 * A contour is a list of knots, each a time in seconds and a value. Clips are kept in
 * function-local statics, so each request is made once and shared by later callers. Start times
 * and lengths are tied to each other, so a longer layer may need a longer clip.
 */
#include "content/sounds/WorldSounds.h"

#include "content/kit/Synth.h"
#include "content/sounds/Bodies.h"

namespace ll::sounds {
namespace {

using namespace kit;

Sound OnGrass(RandomSource& random) {
    Sound stalks = Clicks(0.24f, 900, 1, random).BandPass(random.Range(2200.0f, 3200.0f), 0.7f).Normalize();
    stalks.Add(Noise(0.24f, random).BandPass(1100), 0.4f).LowPass(6000);
    // Two peaks make one step: the heel at 0.02 s and the softer roll onto the toe at 0.1 s. The
    // thump is added afterwards and so escapes this envelope.
    stalks.Gain({{0, 0}, {0.02f, 1}, {0.06f, 0.35f}, {0.1f, 0.6f}, {0.16f, 0.12f}, {0.24f, 0}});
    return stalks.Add(Thump(85, 0.022f), 0.3f);
}

Sound OnWood(RandomSource& random) {
    // Drawn once and used for both strikes, so that heel and toe sound like the same board; the
    // toe is struck at 0.8 of it.
    const float size = random.Range(0.9f, 1.15f);
    Sound heel = Strike(kPlank, size).Add(Burst(1400, 0.008f, random), 0.35f);
    return heel.Add(Strike(kPlank, size * 0.8f), 0.35f, random.Range(0.06f, 0.09f));
}

Sound OnConcrete(RandomSource& random) {
    Sound heel = Burst(random.Range(800.0f, 1100.0f), 0.012f, random).Add(Thump(125, 0.014f), 0.55f);
    // Normalised after the filter and the decay, so that the small gain of 0.22 below is measured
    // from a known level.
    const Sound grit = Clicks(0.12f, 1400, 1, random).BandPass(3200).Decay(0.01f, 0.03f).Normalize();
    return heel.Add(grit, 0.22f, 0.02f).Add(Burst(1500, 0.01f, random), 0.35f, random.Range(0.05f, 0.08f));
}

/// Both feet, and the weight behind them.
Recipe Landing(Sound (*step)(RandomSource&)) {
    // The function pointer is captured by value because the recipe outlives this call. It runs the
    // step twice on the same random source, so the two feet differ. The longest step, 0.24 s on
    // grass, ends at 0.27 s with the delay of the second foot, inside the 0.35 s of the landing
    // clips.
    return [step](RandomSource& random) {
        Sound feet = step(random);
        return feet.Add(step(random), 0.8f, 0.03f).Add(Thump(75, 0.05f), 0.7f);
    };
}

/// Stick and slip at this rate.
Sound Creak(float seconds, const Contour& rate, float size, RandomSource& random) {
    // Dividing by size makes a bigger hinge ring lower: 720 becomes 450 at size 1.6 and about 1029
    // at size 0.7.
    const Modes hinge{{720 / size, 0.005f}, {1310 / size, 0.006f, 0.8f}, {2380 / size, 0.004f, 0.4f}};
    // The creak swells to its loudest at 30% of its length and fades to nothing at the end, so
    // callers can place it without a click.
    return Clicks(seconds, rate, 0.08f, random).Resonate(hinge).Gain({{0, 0}, {seconds * 0.3f, 1}, {seconds, 0}});
}

Sound DrawerRun(const Contour& speed, RandomSource& random) {
    // One contour drives both the rate of the clicks and, below, the loudness. At speed 1 the
    // runners tick 420 times a second at full gain; at 0.15 they tick 63 times at 0.15. The run is
    // fixed at 0.85 s, so the callers' last knots lie there.
    Sound run = Clicks(0.85f, speed.Scaled(420), 0.9f, random).Resonate({{310, 0.006f}, {640, 0.004f}, {1250, 0.002f}});
    return run.Gain(speed);
}

Sound Slam(float size, RandomSource& random) {
    // The decay applies to the panel alone, as the other layers join after it. A smaller size
    // raises the thump too: 70 / 0.65 is about 108.
    Sound slam = Strike(kSteelPanel, size).Decay(0.001f, 0.09f).Add(Thump(70 / size, 0.05f), 0.8f);
    return slam.Add(Burst(500, 0.02f, random), 0.6f).Add(Strike(kLatch), 0.45f, 0.022f);
}

Sound Pour(RandomSource& random) {
    // Has to match the length that PourFuel gives to Shot.
    constexpr float kSeconds = 2.4f;
    Sound flow = Noise(kSeconds, random).BandPass({{0, 900}, {kSeconds, 1700}}, 1.5f).LowPass(4000);
    // Held at 0.3 after normalising, so that the gulps, at 0.7, stand out from the steady flow.
    flow.Modulate(Wander(kSeconds, 28, random), 0.8f)
        .Normalize()
        .Gain({{0.1f, 0}, {0.4f, 0.3f}, {2, 0.3f}, {kSeconds, 0}});
    // Each gulp of air rises in pitch, and the can rings lower as it empties.
    for (float time = 0.3f; time < 2.1f; time += random.Range(0.13f, 0.2f)) {
        // The base falls from about 278 at 0.3 s towards 203 at 2.1 s, before a random change of
        // up to 10% either way.
        const float hertz = Lerp(290, 190, time / kSeconds) * random.Range(0.9f, 1.1f);
        // The last gulp starts before 2.1 s and lasts 0.16 s, so it ends within the 2.4 s of the
        // flow.
        flow.Add(Sine(0.16f, {{0, hertz}, {0.12f, hertz * 2}}).Decay(0.012f, 0.035f), 0.7f, time);
        // A short, high drip that follows each gulp, starting two octaves above its base.
        flow.Add(Sine(0.05f, {{0, hertz * 4}, {0.05f, hertz * 6}}).Decay(0.002f, 0.012f), 0.2f, time + 0.07f);
    }
    return flow.Add(Strike(kTin, 1.2f), 0.3f);
}

Sound Wind(float seconds, RandomSource& random) {
    std::vector<Contour::Knot> gusts;
    // The bound of seconds + 2 puts the last knot at or past the end, so the contour covers the
    // whole sound. For 18 s that gives ten knots, from 0 to 18.
    for (float time = 0; time < seconds + 2; time += 2) gusts.push_back({time, random.Range(0.45f, 1.0f)});
    const Contour strength(gusts);
    // A gust opens the filter as well as raising the level: the cutoff moves between 279 and 620.
    Sound wind = Noise(seconds, random).LowPass(strength.Scaled(620)).HighPass(70).Normalize();
    // A narrow band that follows the same gusts gives the faint whistle.
    wind.Add(Noise(seconds, random).BandPass(strength.Scaled(900), 14).Normalize(), 0.22f);
    const Sound dryGrass = Noise(seconds, random).BandPass(4200).Modulate(Wander(seconds, 3, random), 0.6f);
    // The rustle is scaled by the strength twice, here and in the final Gain, so it sinks faster
    // than the wind in a lull: at 0.5 it is down to 0.25. The constant is copied because Gain
    // changes the sound it is called on.
    return wind.Add(Sound(dryGrass).Gain(strength), 0.05f).Gain(strength);
}

}  // namespace

AudioClips GrassSteps() {
    static const AudioClips clips = Takes(4, "Grass Step", 0.26f, -29, OnGrass);
    return clips;
}

AudioClips WoodSteps() {
    static const AudioClips clips = Takes(4, "Wood Step", 0.26f, -27, OnWood);
    return clips;
}

AudioClips ConcreteSteps() {
    static const AudioClips clips = Takes(4, "Concrete Step", 0.2f, -29, OnConcrete);
    return clips;
}

AudioClipPtr GrassLanding() {
    static const AudioClipPtr clip = Shot("Grass Landing", 0.35f, -24, Landing(OnGrass));
    return clip;
}

AudioClipPtr WoodLanding() {
    static const AudioClipPtr clip = Shot("Wood Landing", 0.35f, -21, Landing(OnWood));
    return clip;
}

AudioClipPtr ConcreteLanding() {
    static const AudioClipPtr clip = Shot("Concrete Landing", 0.35f, -23, Landing(OnConcrete));
    return clip;
}

AudioClipPtr Jump() {
    static const AudioClipPtr clip = Shot("Jump", 0.3f, -29, [](RandomSource& random) {
        return Whoosh(0.28f, {{0, 500}, {0.28f, 1300}}, random).Add(Thump(110, 0.02f), 0.6f);
    });
    return clip;
}

AudioClipPtr Grab() {
    static const AudioClipPtr clip = Shot("Grab", 0.25f, -25, [](RandomSource& random) {
        Sound cloth = Whoosh(0.14f, {{0, 1400}, {0.14f, 2600}}, random);
        // The hand closes halfway through the rustle of cloth.
        return cloth.Add(Strike(kPlank, 0.55f), 0.9f, 0.07f);
    });
    return clip;
}

AudioClipPtr Throw() {
    static const AudioClipPtr clip = Shot("Throw", 0.35f, -26, [](RandomSource& random) {
        return Whoosh(0.35f, {{0, 450}, {0.14f, 1200}, {0.35f, 500}}, random);
    });
    return clip;
}

AudioClipPtr ItemThud() {
    static const AudioClipPtr clip = Shot("Item Thud", 0.4f, -21, [](RandomSource& random) {
        // Kept as a value so that the same knock can be used again, quieter, for the bounce at
        // 0.15 s.
        const Sound knock = Strike(kPlank, 0.8f).Add(Burst(700, 0.015f, random), 0.7f);
        return Thump(90, 0.03f).Add(knock).Add(knock, 0.3f, 0.15f);
    });
    return clip;
}

AudioClipPtr ItemClank() {
    static const AudioClipPtr clip = Shot("Item Clank", 0.6f, -21, [](RandomSource& random) {
        const Sound clank = Strike(kTin).Add(Burst(2000, 0.006f, random), 0.5f);
        // Three hits at 0, 0.16 and 0.26 s, with gains of 1, 0.35 and 0.12: the gaps and the
        // levels shrink as a bounce dies out. The middle one is struck at a slightly different
        // size so that it is no mere echo.
        return Thump(110, 0.02f).Add(clank).Add(Strike(kTin, 0.96f), 0.35f, 0.16f).Add(clank, 0.12f, 0.26f);
    });
    return clip;
}

AudioClipPtr PourFuel() {
    static const AudioClipPtr clip = Shot("Pour Fuel", 2.4f, -21, Pour);
    return clip;
}

AudioClipPtr CarDoorOpen() {
    static const AudioClipPtr clip = Shot("Car Door Open", 1, -22, [](RandomSource& random) {
        Sound door = Strike(kLatch, 1.3f).Add(Strike(kLatch), 0.8f, 0.07f).Add(Strike(kSteelPanel, 0.9f), 0.6f, 0.08f);
        // The creak runs from 0.22 to 0.92 s, just inside the clip.
        return door.Add(Creak(0.7f, {{0, 45}, {0.4f, 120}, {0.7f, 70}}, 1.3f, random), 0.4f, 0.22f);
    });
    return clip;
}

AudioClipPtr CarDoorClose() {
    static const AudioClipPtr clip = Shot("Car Door Close", 1.4f, -17, [](RandomSource& random) {
        // The door takes a second to swing shut.
        Sound door = Creak(0.6f, {{0, 110}, {0.6f, 50}}, 1.3f, random).Gain(0.22f).Add(Strike(kLatch, 1.6f), 0.15f);
        // The creak is over by 0.6 s, which leaves a short hush before the slam.
        return door.Add(Slam(1, random), 1, 0.88f);
    });
    return clip;
}

AudioClipPtr DrawerOpen() {
    static const AudioClipPtr clip = Shot("Drawer Open", 1, -26, [](RandomSource& random) {
        return DrawerRun({{0, 0.3f}, {0.15f, 1}, {0.85f, 0.15f}}, random).Add(Strike(kPlank, 0.6f), 0.5f);
    });
    return clip;
}

AudioClipPtr DrawerClose() {
    static const AudioClipPtr clip = Shot("Drawer Close", 1.1f, -23, [](RandomSource& random) {
        // The knock falls at 0.85 s, exactly where DrawerRun ends; move them together.
        return DrawerRun({{0, 0.2f}, {0.2f, 0.6f}, {0.85f, 0.3f}}, random).Add(Strike(kPlank, 0.85f), 1, 0.85f);
    });
    return clip;
}

AudioClipPtr ShelfOpen() {
    static const AudioClipPtr clip = Shot("Shelf Open", 0.9f, -26, [](RandomSource& random) {
        Sound hinge = Creak(0.8f, {{0, 90}, {0.35f, 330}, {0.8f, 210}}, 0.9f, random);
        return hinge.Add(Strike(kPlank, 0.5f), 0.8f);
    });
    return clip;
}

AudioClipPtr ShelfClose() {
    static const AudioClipPtr clip = Shot("Shelf Close", 1.1f, -23, [](RandomSource& random) {
        Sound hinge = Creak(0.7f, {{0, 280}, {0.7f, 80}}, 0.9f, random).Gain(0.45f);
        return hinge.Add(Strike(kPlank, 0.7f), 1, 0.85f).Add(Strike(kLatch, 1.2f), 0.2f, 0.86f);
    });
    return clip;
}

AudioClipPtr MetalDoorOpen() {
    static const AudioClipPtr clip = Shot("Metal Door Open", 1, -24, [](RandomSource& random) {
        Sound door = Strike(kLatch, 1.1f).Add(Strike(kSteelPanel, 0.6f), 0.6f, 0.03f);
        return door.Add(Creak(0.7f, {{0, 380}, {0.3f, 620}, {0.7f, 500}}, 0.7f, random), 0.35f, 0.15f);
    });
    return clip;
}

AudioClipPtr MetalDoorClose() {
    static const AudioClipPtr clip = Shot("Metal Door Close", 1.3f, -21, [](RandomSource& random) {
        Sound door = Creak(0.6f, {{0, 580}, {0.6f, 340}}, 0.7f, random).Gain(0.2f);
        return door.Add(Slam(0.65f, random), 1, 0.85f);
    });
    return clip;
}

AudioClipPtr GateOpen() {
    static const AudioClipPtr clip = Shot("Gate Open", 2.9f, -20, [](RandomSource& random) {
        // The latch, then the two leaves' rusty hinges, slow and each at its own pitch.
        Sound gate = Strike(kLatch, 1.4f).Add(Strike(kLatch, 1.7f), 0.7f, 0.09f);
        // This hinge starts at 0.2 s and the other at 0.4 s, but their lengths of 2.3 and 2.1 s
        // bring both to rest at 2.5 s.
        gate.Add(Creak(2.3f, {{0, 30}, {0.5f, 90}, {1.4f, 60}, {2.3f, 18}}, 1.6f, random), 0.55f, 0.2f);
        return gate.Add(Creak(2.1f, {{0, 40}, {0.8f, 110}, {2.1f, 25}}, 1.3f, random), 0.4f, 0.4f);
    });
    return clip;
}

AudioClipPtr CeilingFan() {
    static const AudioClipPtr clip = Loop("Ceiling Fan", 2, -31, [](float seconds, RandomSource& random) {
        // Six swells a second give 12 whole ones in the 2 s loop, so the beat carries over the
        // seam; the 100 Hz hum and the two ticks a second fit it as well.
        Sound air = Noise(seconds, random).BandPass(380).LowPass(1200).Modulate(Sine(seconds, 6), 0.55f).Normalize();
        air.Add(Saw(seconds, 100).LowPass(350), 0.12f);
        return air.Add(Clicks(seconds, 2, 0, random).Resonate(kLatch), 0.08f);
    });
    return clip;
}

AudioClips Murmurs() {
    static const AudioClips clips = Takes(6, "Murmur", 0.9f, -27, [](RandomSource& random) {
        // Pitch and mouth size are drawn once per take, so all syllables of a murmur belong to one
        // person.
        const float hertz = random.Range(100.0f, 200.0f);
        const float mouth = random.Range(0.9f, 1.15f);
        const Vowel hum{{{0, 260 * mouth}}, {{0, 950 * mouth}}};
        const Vowel ahWell{{{0, 680 * mouth}, {0.25f, 600 * mouth}, {0.45f, 420 * mouth}},
                           {{0, 1150 * mouth}, {0.25f, 1250 * mouth}, {0.45f, 1900 * mouth}}};
        // The tune holds factors of the speaker's pitch, not hertz: 1.18 on a voice of 150 gives
        // 177.
        const auto syllable = [&](float seconds, const Contour& tune, const Vowel& vowel) {
            Sound sound = Utter(seconds, tune.Scaled(hertz), vowel, 0.15f, random).LowPass(2600);
            // Gain returns a reference to the local sound; the move spares a copy of its samples.
            return std::move(sound.Gain({{0, 0}, {0.05f, 1}, {seconds * 0.7f, 0.8f}, {seconds, 0}}));
        };
        Sound murmur(0.9f);
        // The default case takes whatever is neither 0 nor 1, so a murmur is not left empty. The
        // kind is drawn per take, and nothing makes sure that all three turn up among the six.
        switch (random.Range(0, 3)) {
            case 0:
                murmur.Add(syllable(0.2f, {{0, 1}, {0.2f, 0.94f}}, hum))
                    .Add(syllable(0.32f, {{0, 1.18f}, {0.32f, 0.86f}}, hum), 1, 0.3f);
                break;
            case 1: murmur.Add(syllable(0.55f, {{0, 0.92f}, {0.3f, 0.9f}, {0.55f, 1.15f}}, hum)); break;
            default: murmur.Add(syllable(0.5f, {{0, 1.1f}, {0.2f, 1.02f}, {0.5f, 0.8f}}, ahWell), 0.8f, 0.05f);
        }
        return murmur;
    });
    return clips;
}

AudioClipPtr WindAmbience() {
    static const AudioClipPtr clip = Loop("Wind", 18, -33, Wind);
    return clip;
}

}  // namespace ll::sounds
