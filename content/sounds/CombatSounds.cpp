/*
 * Builds the clips for gunfire, blows and the enemies' steps and cries out of noise, voices and
 * struck metal. The public functions keep their clips in local statics, made on the first request
 * and shared afterwards. Cry fits a tune and a vowel to a throat, and ForEachVoice turns one cry
 * recipe into a set of takes for each throat. Sounds are changed in place as they are built, so
 * the order of calls in a chain matters.
 */
#include "content/sounds/CombatSounds.h"

#include "content/kit/Synth.h"
#include "content/sounds/Bodies.h"

namespace ll::sounds {
namespace {

using namespace kit;

struct Throat {
    const char* name;
    float hertz;
    float mouth;  ///< scales the vowels: a big head has a low one
    float roughness;
};

/// In the order of Voice.
constexpr std::array<Throat, 3> kThroats{
    {{"Deep", 78, 0.8f, 0.8f}, {"Hoarse", 128, 1, 0.65f}, {"Shrill", 255, 1.22f, 0.5f}}};

/// `tune` is in multiples of the throat's own pitch.
Sound Cry(const Throat& throat, float seconds, const Contour& tune, const Vowel& vowel, RandomSource& random) {
    // Pitch and mouth vary separately, so takes differ in more than pitch. A 78 Hz throat comes
    // out between about 69 and 89 Hz.
    const float hertz = throat.hertz * random.Range(0.88f, 1.14f);
    const float mouth = throat.mouth * random.Range(0.92f, 1.08f);
    const Vowel own{vowel.first.Scaled(mouth), vowel.second.Scaled(mouth)};
    return Utter(seconds, tune.Scaled(hertz), own, throat.roughness, random).Drive(2);
}

Sound AttackCry(const Throat& throat, RandomSource& random) {
    const Vowel rah{{{0, 420}, {0.12f, 780}, {0.6f, 640}}, {{0, 1000}, {0.12f, 1350}, {0.6f, 1100}}};
    Sound cry = Cry(throat, 0.6f, {{0, 0.9f}, {0.14f, 1.5f}, {0.35f, 1.35f}, {0.6f, 0.9f}}, rah, random);
    return cry.Gain({{0, 0}, {0.08f, 1}, {0.35f, 0.8f}, {0.6f, 0}});
}

Sound HitCry(const Throat& throat, RandomSource& random) {
    const Vowel ugh{{{0, 680}, {0.28f, 430}}, {{0, 1250}, {0.28f, 900}}};
    // The tune opens at 1.8 times the throat's pitch, 459 Hz for Shrill before the random spread,
    // and drops to 0.95 by the end, as a yelp does.
    return Cry(throat, 0.28f, {{0, 1.8f}, {0.06f, 1.6f}, {0.28f, 0.95f}}, ugh, random).Decay(0.012f, 0.11f);
}

Sound DeathCry(const Throat& throat, RandomSource& random) {
    const Vowel aw{{{0, 760}, {0.5f, 600}, {1.1f, 340}}, {{0, 1300}, {0.5f, 1000}, {1.1f, 720}}};
    Sound cry = Cry(throat, 1.1f, {{0, 1.4f}, {0.12f, 1.7f}, {0.6f, 1}, {1.1f, 0.55f}}, aw, random);
    // The fade has to come before the fall is added below: applied afterwards, it would also
    // quieten the thump at 0.8 s.
    cry.Gain({{0, 0}, {0.04f, 1}, {0.5f, 0.6f}, {1.1f, 0}});
    // The body comes down.
    return cry.Add(Thump(80, 0.06f).Add(Burst(500, 0.04f, random), 0.6f), 0.9f, 0.8f);
}

std::vector<AudioClips> ForEachVoice(const std::string& name, float seconds, float loudness,
                                     Sound (*cry)(const Throat&, RandomSource&)) {
    // Filled in the order of kThroats, because the callers index it with a Voice cast to int.
    std::vector<AudioClips> voices;
    for (const Throat& throat : kThroats) {
        // A reference to the throat is enough, since kThroats lasts as long as the program.
        const Recipe recipe = [&throat, cry](RandomSource& random) { return cry(throat, random); };
        voices.push_back(Takes(3, name + ", " + throat.name, seconds, loudness, recipe));
    }
    return voices;
}

Sound Blow(RandomSource& random) {
    Sound blow = Thump(random.Range(85.0f, 115.0f), 0.045f).Add(Burst(450, 0.03f, random), 0.9f);
    return blow.Add(Burst(random.Range(1400.0f, 2000.0f), 0.01f, random), 0.7f).Drive(2);
}

Sound Gunshot(RandomSource& random) {
    Sound blast = Noise(0.5f, random).LowPass({{0, 9000}, {0.05f, 2600}, {0.3f, 500}}).Decay(0.0003f, 0.05f);
    blast.Add(Thump(95, 0.05f), 0.7f).Drive(4);
    // It comes back from the hills, late and dull.
    const Sound echo = Sound(blast).LowPass(900).Reverb(2, 1.2f);
    // The echo was filtered on a copy, so the blast is still bright here.
    return blast.Reverb(0.35f, 0.9f).Add(echo, 0.07f, 0.28f);
}

Sound Reload(RandomSource& random) {
    // The start times lay out the reload: two strikes by 0.09 s, light rings from 0.26, three
    // firmer strikes from 0.55, a run of clicks from 1 and the last snap at 1.38, inside the
    // clip's 1.6 s.
    Sound gun = Strike(kLatch, 1.2f).Add(Strike(kLatch, 1.7f), 0.7f, 0.09f);
    for (const float time : {0.26f, 0.31f, 0.39f}) gun.Add(Strike(kCoin, random.Range(1.0f, 1.3f)), 0.16f, time);
    for (const float time : {0.55f, 0.7f, 0.85f}) gun.Add(Strike(kLatch, random.Range(1.4f, 1.6f)), 0.5f, time);
    gun.Add(Clicks(0.3f, {{0, 50}, {0.3f, 20}}, 0.1f, random).Resonate(kLatch), 0.35f, 1);
    return gun.Add(Strike(kLatch, 1.35f).Add(Thump(190, 0.015f), 0.6f), 1, 1.38f);
}

}  // namespace

AudioClipPtr ColtShot() {
    static const AudioClipPtr clip = Shot("Colt Shot", 1.4f, -10, Gunshot);
    return clip;
}

AudioClipPtr ColtReload() {
    static const AudioClipPtr clip = Shot("Colt Reload", 1.6f, -24, Reload);
    return clip;
}

AudioClipPtr MacheteSwing() {
    static const AudioClipPtr clip = Shot("Machete Swing", 0.3f, -21, [](RandomSource& random) {
        return Whoosh(0.28f, {{0, 600}, {0.11f, 2100}, {0.28f, 700}}, random);
    });
    return clip;
}

AudioClipPtr MacheteHit() {
    static const AudioClipPtr clip = Shot(
        "Machete Hit", 0.35f, -16, [](RandomSource& random) { return Blow(random).Add(Strike(kCoin, 1.35f), 0.15f); });
    return clip;
}

AudioClips Punches() {
    static const AudioClips clips = Takes(3, "Punch", 0.4f, -16, [](RandomSource& random) {
        // The throat's name goes unread here; HitCry needs the other three fields.
        const Sound grunt = HitCry({"Walker", 105, 1, 0.2f}, random);
        return Blow(random).Add(grunt, 0.4f, 0.06f);
    });
    return clips;
}

AudioClips EnemySteps() {
    static const AudioClips clips = Takes(4, "Enemy Step", 0.3f, -25, [](RandomSource& random) {
        Sound drag =
            Clicks(0.28f, 700, 1, random).BandPass(random.Range(1100.0f, 1700.0f)).Decay(0.03f, 0.07f).Normalize();
        // The drag was normalised first, so half gain sets the same balance against the footfall
        // however the random clicks and band came out.
        return drag.Gain(0.5f).Add(Thump(95, 0.025f)).Add(Burst(600, 0.015f, random), 0.6f);
    });
    return clips;
}

AudioClips EnemyAttackCries(Voice voice) {
    static const auto clips = ForEachVoice("Attack Cry", 0.6f, -16, AttackCry);
    return clips[static_cast<int>(voice)];
}

AudioClips EnemyHitCries(Voice voice) {
    static const auto clips = ForEachVoice("Hit Cry", 0.3f, -17, HitCry);
    return clips[static_cast<int>(voice)];
}

AudioClips EnemyDeathCries(Voice voice) {
    static const auto clips = ForEachVoice("Death Cry", 1.2f, -16, DeathCry);
    return clips[static_cast<int>(voice)];
}

}  // namespace ll::sounds
