/*
 * Makes the short clips for the interface, for money and for missions. The clicks and coins are
 * struck resonances, while the two mission jingles are a bar of written music each, with clip
 * lengths that leave time for the reverb after the last step. Each clip is made on first use and
 * then shared.
 */
#include "content/sounds/InterfaceSounds.h"

#include "content/kit/Music.h"
#include "content/sounds/Bodies.h"

namespace ll::sounds {
namespace {

using namespace kit;

}  // namespace

AudioClipPtr ButtonClick() {
    static const AudioClipPtr clip = Shot("Button Click", 0.1f, -27, [](RandomSource& random) {
        return Strike({{880, 0.012f}, {1760, 0.006f, 0.5f}}).Add(Burst(3000, 0.002f, random), 0.3f);
    });
    return clip;
}

AudioClipPtr SliderTick() {
    // Nothing here is random, but the recipe still has to accept the source that Shot hands it.
    static const AudioClipPtr clip = Shot("Slider Tick", 0.05f, -34, [](RandomSource&) {
        return Strike({{1500, 0.005f}, {2900, 0.003f, 0.4f}});
    });
    return clip;
}

AudioClipPtr Money() {
    static const AudioClipPtr clip = Shot("Money", 0.8f, -21, [](RandomSource& random) {
        Sound coins = Strike({{1568, 0.1f}, {3136, 0.05f, 0.3f}});
        // The second, higher note comes 0.09 s after the first, so that the pair rises.
        coins.Add(Strike({{2093, 0.16f}, {4186, 0.07f, 0.3f}}), 1, 0.09f);
        for (const float time : {0.0f, 0.05f, 0.12f, 0.17f, 0.26f})
            coins.Add(Strike(kCoin, random.Range(0.85f, 1.15f)), 0.4f, time);
        return coins;
    });
    return clip;
}

AudioClipPtr MissionStart() {
    static const AudioClipPtr clip = Shot("Mission Start", 1.6f, -20, [](RandomSource& random) {
        Song song({.stepSeconds = 0.14f, .stepsPerBar = 8}, "D", random);
        // The notes fill one bar of eight steps, 1.12 s of the clip's 1.6.
        song.Melody(Guitar, 1, "D4 A4 E5:6 |").Melody(ElectricPiano, 0.25f, "D3:8 |");
        return song.mix.Reverb(0.5f, 1.2f);
    });
    return clip;
}

AudioClipPtr MissionFinish() {
    static const AudioClipPtr clip = Shot("Mission Finish", 2.2f, -18, [](RandomSource& random) {
        Song song({.stepSeconds = 0.11f, .stepsPerBar = 16}, "G", random);
        // The rest of three steps brings the other parts in at 0.33 s, together with the guitar's
        // long top note.
        song.Melody(Guitar, 1, "G4 B4 D5 G5:13 |").Melody(ElectricPiano, 0.35f, "-:3 B5:13 |");
        song.Melody(Guitar, 0.6f, "-:3 D4:13 |").Melody(Bass, 0.3f, "-:3 G2:13 |");
        return song.mix.Reverb(0.5f, 1.4f);
    });
    return clip;
}

}  // namespace ll::sounds
