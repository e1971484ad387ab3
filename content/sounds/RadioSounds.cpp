/*
 * Composes what the radio plays: static, the sweep between stations, a spoken message in no
 * language and four tunes, and also the menu's theme. Phrase makes the speech, which Search uses
 * as a scrap and Message as whole sentences. The tunes are written as chords, patterns and note
 * strings for a Song, whose mix goes through OnAir to sound like the dashboard's speaker. Clips
 * are made on first request and kept, and their lengths must be kept in step with the music.
 */
#include "content/sounds/RadioSounds.h"

#include "content/kit/Music.h"

namespace ll::sounds {
namespace {

using namespace kit;

// One level for the four tunes, so that the radio does not jump in loudness from one to the next.
constexpr float kTuneLoudness = -14;
constexpr float kBroadcastSeconds = 9;

/// Through the dashboard's one small speaker.
Sound OnAir(Sound sound) {
    // The low pass comes after Drive so that it also trims the overtones that the distortion adds.
    return sound.HighPass(110).Drive(1.2f).LowPass(5200);
}

Sound Static(float seconds, RandomSource& random) {
    Sound hiss = Noise(seconds, random).BandPass(1700, 0.45f).Modulate(Wander(seconds, 2.5f, random), 0.25f);
    // The crackle goes in at a gain of 7, far above the hiss, so the normalising below is what
    // gives callers a level that they can mix against.
    hiss.Add(Clicks(seconds, 16, 1, random).BandPass(2200, 0.6f), 7);
    return hiss.LowPass(5200).Normalize();
}

/// Syllables of no language, on the falling tune of a plain statement.
Sound Phrase(int syllables, float hertz, RandomSource& random) {
    // Each pair holds the first and second resonance of a vowel in hertz; x feeds the first
    // contour below and y the second.
    constexpr std::array<Vec2, 6> kVowels{{{730, 1090}, {530, 1840}, {300, 2200}, {570, 840}, {330, 900}, {640, 1500}}};
    std::vector<Contour::Knot> tune, first, second, volume;
    Sound consonants;
    float time = 0;
    for (int syllable = 0; syllable < syllables; ++syllable) {
        // The last syllable is stressed whatever the draw, to close the phrase. Stress makes a
        // syllable longer, higher and louder.
        const bool stressed = random.Chance(0.35f) || syllable + 1 == syllables;
        const float length = stressed ? random.Range(0.2f, 0.27f) : random.Range(0.11f, 0.16f);
        // The pitch sinks from 1.15 towards 0.82 of the speaker's own. The sixth syllable of six
        // gets 0.875, as the share stops at 5/6; the closing knot after the loop takes it on down
        // to 0.72.
        const float fall = Lerp(1.15f, 0.82f, static_cast<float>(syllable) / static_cast<float>(syllables));
        const Vec2 vowel = random.Pick(kVowels);
        tune.push_back({time + length * 0.3f, hertz * fall * (stressed ? 1.16f : 1)});
        // Two knots with the same values hold the vowel over the middle of the syllable, and the
        // gaps between syllables become glides. The shares must rise, since knots are appended in
        // time order.
        for (const float share : {0.3f, 0.7f}) {
            first.push_back({time + length * share, vowel.x});
            second.push_back({time + length * share, vowel.y});
            volume.push_back({time + length * share, stressed ? 1 : 0.65f});
        }
        // The phrase ends in silence. Between syllables the voice closes fully six times in ten
        // and otherwise dips to 0.3, so that some run together.
        volume.push_back({time + length, syllable + 1 == syllables || random.Chance(0.6f) ? 0 : 0.3f});
        if (random.Chance(0.55f)) consonants.Add(Burst(random.Range(1800.0f, 4500.0f), 0.018f, random), 0.25f, time);
        time += length;
    }
    // Gives the voice a silent start to rise from. It goes in at the front because it is the
    // earliest knot.
    volume.insert(volume.begin(), {0, 0});
    tune.push_back({time, hertz * 0.72f});
    Sound voice = Utter(time, Contour(tune), {Contour(first), Contour(second)}, 0.08f, random);
    // The consonants are added after the gain, which would otherwise mute them: they fall where
    // syllables begin and the voice is often closed.
    return voice.Gain(Contour(volume)).Add(consonants);
}

Sound Search(RandomSource& random) {
    constexpr float kSeconds = 1.5f;
    // The whistle falls, rises and falls again, as when a dial passes stations. Its turning points
    // are random, so that the takes differ.
    const Contour dial{
        {0, random.Range(1800.0f, 2800.0f)}, {0.5f, 250}, {0.9f, random.Range(1200.0f, 2200.0f)}, {kSeconds, 120}};
    Sound sweep = Static(kSeconds, random).Modulate(Wander(kSeconds, 9, random), 0.8f);
    sweep.Add(Sine(kSeconds, dial).Modulate(Wander(kSeconds, 7, random), 0.9f), 0.1f);
    // Two syllables last at most 0.54 s, so this scrap of speech is over by 0.89 s, well within
    // the sweep.
    sweep.Add(Phrase(2, random.Range(110.0f, 200.0f), random), 0.6f, 0.35f);
    return OnAir(sweep);
}

Sound Message(RandomSource& random) {
    Sound voice;
    // Three pips, at 0.3, 0.5 and 0.7 s, ahead of the speech.
    for (const float time : {0.0f, 0.2f, 0.4f}) voice.Add(Sine(0.12f, 1000).Decay(0.005f, 1), 0.25f, time + 0.3f);
    // Adding a phrase lengthens voice, so Seconds gives the end of the one before and each starts
    // 0.28 s after it. The first comes at 0.82 + 0.28 = 1.1 s.
    for (const int syllables : {6, 9, 5, 8, 7}) voice.Add(Phrase(syllables, 122, random), 1, voice.Seconds() + 0.28f);
    // The phrases vary in length by chance, so the voice is cut or padded to the broadcast's
    // length before the signal and static are laid over it.
    voice.Resize(kBroadcastSeconds).HighPass(320).Drive(2.5f).LowPass(3000);

    // The static swells wherever the signal fades.
    const Sound signal = Wander(kBroadcastSeconds, 2.2f, random);
    // The gain fades the voice out by 8.6 s even if a phrase is still going. It comes before the
    // static is added, so the static runs on to the end.
    voice.Modulate(signal, 0.55f).Gain({{7.8f, 1}, {8.6f, 0}});
    voice.Add(Static(kBroadcastSeconds, random).Modulate(signal, -0.8f), 0.45f);
    return OnAir(voice.Add(Sine(kBroadcastSeconds, {{0, 2100}, {kBroadcastSeconds, 1850}}), 0.012f));
}

/// A country two-step for harmonica.
Sound LongWayToAnywhere(RandomSource& random) {
    constexpr std::string_view kVerse =
        "D4 G4:2 A4 B4:3 A4 | G4:2 E4 D4:5 | E4 G4:2 A4 C5:2 B4 A4 | B4:6 -:2 | "
        "B4 D5:2 B4 E5:2 D5 B4 | C5:2 A4 G4:3 E4 G4 | A4:2 B4 A4 F#4:2 D4 F#4 | G4:6 -:2 |";
    constexpr std::string_view kChorus =
        "E5:3 D5 C5:2 E5:2 | D5:3 B4 G4:4 | C5:2 C5 D5 E5:2 G5:2 | F#5:3 E5 D5:4 | "
        "G5:2 E5 D5 B4:2 G4:2 | A4 C5:2 E5:3 D5 C5 | B4:2 A4:2 D5:2 F#4:2 | G4:7 - |";
    // One chord to a bar, counted from 0: two bars of introduction, three parts of eight and a
    // closing bar. The 27 bars of 2 s take 54 s, so a change here means a change to the clip's 55
    // s in RadioTunes.
    Song song({.stepSeconds = 0.25f, .stepsPerBar = 8, .swing = 0.22f},
              "G D  G G C G Em C D G  C G C D Em Am D G  G G C G Em C D G  G", random);
    // Patterns have one mark to a step, eight to this bar. The bass takes the first and fifth
    // steps and the guitar answers between them.
    song.Accompany(Bass, 0.42f, 2, "1-..3-..").Accompany(Guitar, 0.17f, 3, "..x-..xx").Drums(0.4f, "k.shk.sh");
    song.Melody(Harmonica, 0.36f, kVerse, 2).Melody(Harmonica, 0.36f, kChorus, 10);
    // The verse returns at bar 18 on another instrument, over the same eight chords as at bar 2.
    song.Melody(TwangGuitar, 0.42f, kVerse, 18).Melody(Harmonica, 0.3f, "G4:8 |", 26);
    return OnAir(song.mix.Reverb(0.3f, 1.1f));
}

/// A whistled waltz in a minor key.
Sound DryRiverWaltz(RandomSource& random) {
    constexpr std::string_view kTheme =
        "E5:2 A5:3 B5 | C6:4 A5:2 | F5:2 A5:2 D6:2 | C6:3 B5 A5:2 | "
        "A5:2 C6:3 A5 | G5:4 E5:2 | D5:2 G#5:2 B5:2 | A5:5 - |";
    constexpr std::string_view kBridge =
        "D5:2 F5:2 A5:2 | G5:3 F5 D5:2 | E5:2 G5:2 C6:2 | A5:5 - | "
        "F5:2 E5:2 D5:2 | C5:2 E5:2 A5:2 | B4:3 D5 C5 B4 | G#4:5 - |";
    // Six steps make a bar of three beats. The 27 bars of 1.62 s come to 43.7 s of the clip's 45.
    Song song({.stepSeconds = 0.27f, .stepsPerBar = 6},
              "Am E  Am Am Dm Am F C E7 Am  Dm G C F Dm Am E7 E  Am Am Dm Am F C E7 Am  Am", random);
    // Bass on the first beat, guitar on the second and third: with two steps to a beat, those are
    // the third and fifth marks.
    song.Accompany(Bass, 0.4f, 2, "1---..").Accompany(Guitar, 0.16f, 3, "..x-x-").Drums(0.3f, "k.h.h.");
    song.Melody(Whistle, 0.24f, kTheme, 2).Melody(Guitar, 0.7f, kBridge, 10).Melody(Whistle, 0.24f, kTheme, 18);
    // A held line under the returning theme. Its last note spans twelve steps, which is bars 25
    // and 26, so that it rings through the closing chord.
    song.Melody(Harmonica, 0.16f, "A4:6 | E4:6 | F4:6 | E4:6 | F4:6 | E4:6 | G#4:6 | A4:12 |", 18);
    return OnAir(song.mix.Reverb(0.5f, 1.8f));
}

/// A fast twelve-bar for electric guitar and organ.
Sound NeedleOnEmpty(RandomSource& random) {
    constexpr std::string_view kRiff =
        "E4 E4 G4 E4 A4:2 G4 E4 | B4:2 A4 G4 E4:4 | E4 E4 G4 E4 A4 Bb4 B4 D5 | E5:5 -:3 | "
        "A4 A4 C5 A4 D5:2 C5 A4 | E5:2 D5 C5 A4:4 | E4 E4 G4 E4 A4:2 G4 E4 | D4 E4:5 -:2 | "
        "B4:2 D5 B4 F#5:2 E5 D5 | A4:2 C5 A4 E5:2 D5 C5 | B4 A4 G4 E4 G4:2 E4:2 | F#4:2 A4:2 B4:3 - |";
    constexpr std::string_view kBreak =
        "B4:3 D5 E5:4 | G5:2 E5 D5 E5:4 | B4:3 D5 E5:2 G5:2 | A5 G5 E5:4 -:2 | "
        "A5:3 G5 E5:4 | C5 D5 E5 D5 C5:2 A4:2 | B4:3 D5 E5:4 | G5 E5 D5 B4:3 -:2 | "
        "F#5:4 D#5:2 B4:2 | E5:4 C5:2 A4:2 | G4 A4 B4 D5 E5:4 | D#5:2 B4:2 F#4:3 - |";
    // Two rounds of twelve bars stand between the two-bar introduction and the last bar, which is
    // why the riff enters at 2, the break at 14 and the final note at 26.
    Song song({.stepSeconds = 0.2f, .stepsPerBar = 8},
              "Em Em  Em Em Em Em Am Am Em Em B7 Am Em B7  Em Em Em Em Am Am Em Em B7 Am Em B7  Em", random);
    song.Accompany(Bass, 0.38f, 2, "11311343").Accompany(Organ, 0.05f, 3, "x-.x-.x.");
    song.Drums(0.5f, "k.s.kks.").Drums(0.5f, "h");
    song.Melody(TwangGuitar, 0.42f, kRiff, 2).Melody(Organ, 0.2f, kBreak, 14).Melody(TwangGuitar, 0.45f, "E4:8 |", 26);
    return OnAir(song.mix.Reverb(0.35f, 1.2f));
}

/// A slow number for electric piano.
Sound MotelSign(RandomSource& random) {
    constexpr std::string_view kTune =
        "-:2 A4 C5 E5:3 D5 | D5:3 B4 G4:4 | -:2 F4 A4 C5:2 D5 C5 | B4:3 G4 E4:4 | "
        "-:2 A4 C5 E5:2 G5:2 | G5:3 E5 C5:2 A4:2 | F5:2 E5 D5 A4:2 C5:2 | B4:2 D5:4 -:2 | "
        "E5:2 G5 E5 B5:4 | A5:3 G5 E5:4 | F5:2 A5 F5 C5:2 D5:2 | E5:3 D5 B4:4 | "
        "A4 C5 E5 A5:3 G5 E5 | G5:3 E5 D5:2 B4:2 | A4:2 C5:2 F5:2 E5:2 | D5:4 B4:2 G4:2 | C5:8 |";
    // A single bar of introduction, sixteen of tune and one to close: 18 bars of 2.72 s make 49 s,
    // in a clip of 50.
    Song song({.stepSeconds = 0.34f, .stepsPerBar = 8, .swing = 0.15f},
              "Cmaj7  Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Am7 Dm7 G7  Cmaj7 Am7 Dm7 Em7 Fmaj7 Em7 Dm7 G7  Cmaj7", random);
    song.Accompany(Bass, 0.4f, 2, "1--13-1.").Accompany(ElectricPiano, 0.09f, 3, "x--x----").Drums(0.3f, "khshhksh");
    song.Melody(ElectricPiano, 0.34f, kTune, 1);
    return OnAir(song.mix.Reverb(0.4f, 1.6f));
}

Sound Theme(RandomSource& random) {
    Song song({.stepSeconds = 0.36f, .stepsPerBar = 8}, "Em C  Em C G D Em C Am B7  Em", random);
    song.Accompany(Guitar, 0.3f, 3, "1-345-43").Accompany(Bass, 0.22f, 2, "1-------");
    song.Melody(Harmonica, 0.15f,
                "B4:5 A4 G4:2 | E4:6 -:2 | D4:2 G4:2 B4:2 D5:2 | A4:6 -:2 | "
                "B4:3 E5:3 D5 B4 | C5:4 G4:3 - | A4:3 C5 E4:4 | F#4:4 D#4:3 - | E4:8 |",
                2);
    // Not sent through OnAir, so the theme keeps its full range of tone. Its 11 bars last 31.7 s,
    // which leaves 1.3 s of the clip for this long reverb.
    return song.mix.Reverb(0.6f, 2.4f);
}

}  // namespace

AudioClipPtr RadioStatic() {
    static const AudioClipPtr clip = Loop("Radio Static", 4, -27, Static);
    return clip;
}

AudioClips RadioSearches() {
    // The 1.5 s here has to match kSeconds in Search.
    static const AudioClips clips = Takes(3, "Radio Search", 1.5f, -22, Search);
    return clips;
}

AudioClips RadioTunes() {
    // Each length is the tune's own plus about a second for the reverb to die away.
    static const AudioClips clips{Shot("Long Way to Anywhere", 55, kTuneLoudness, LongWayToAnywhere),
                                  Shot("Dry River Waltz", 45, kTuneLoudness, DryRiverWaltz),
                                  Shot("Needle on Empty", 44, kTuneLoudness, NeedleOnEmpty),
                                  Shot("Motel Sign", 50, kTuneLoudness, MotelSign)};
    return clips;
}

AudioClipPtr Broadcast() {
    static const AudioClipPtr clip = Shot("Broadcast", kBroadcastSeconds, -15, Message);
    return clip;
}

AudioClipPtr MenuTheme() {
    static const AudioClipPtr clip = Shot("Menu Theme", 33, -20, Theme);
    return clip;
}

}  // namespace ll::sounds
