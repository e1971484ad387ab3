/*
 * Turns written notes, chords and drum patterns into one sound. A Song reads its chords first, one
 * word to a bar; Melody, Accompany and Drums then each lay a part over the others in mix. Time is
 * counted in steps, which TimeOf turns into seconds, and PlayNote has an instrument make each
 * pitched note. The parts draw from the same random source, so changing their order changes the
 * small variations between notes.
 */
#include "content/kit/Music.h"

#include <sstream>

#include "platform/core/Log.h"

namespace ll::kit {
namespace {

constexpr int kOctave = 12;
/// Semitones above the C of octave 0.
constexpr int kConcertA = 57;
// In seconds, from one string to the next: four strings are spread over 0.033.
constexpr float kStrumGap = 0.011f;

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// Takes a letter and its sharp or flat off the front of `text`, and gives its semitones above C.
int TakeNoteName(std::string_view& text) {
    // The place in the string is the semitone: C is 0, E 4, F 5 and B 11. `text` must not be
    // empty. An accidental can leave the octave, as Cb gives -1.
    const auto natural = static_cast<int>(std::string_view("C D EF G A B").find(text.front()));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return natural + accidental;
}

/// Swells in, holds, and lets go just after the note's time.
Contour Held(float seconds, float attack, float release) {
    // The min keeps the points in order when a note is shorter than its attack. The release has to
    // fit in the extra length the instrument gives its sound.
    return {{0, 0}, {std::min(attack, seconds), 1}, {seconds, 0.8f}, {seconds + release, 0}};
}

/// Sets in as a note is held.
Sound Vibrato(float seconds) {
    return Sine(seconds, 5.4f).Gain({{0.12f, 0}, {0.45f, 1}});
}

Sound Drum(char letter, RandomSource& random) {
    switch (letter) {
        case 'k': return Thump(62, 0.07f).Add(Burst(1800, 0.004f, random), 0.15f);
        case 's': return Thump(185, 0.03f).Gain(0.4f).Add(Burst(3200, 0.05f, random), 0.6f);
        case 'h': return Burst(9000, 0.018f, random).HighPass(5000).Gain(0.3f);
        default: return Sound();
    }
}

}  // namespace

Sound Guitar(float seconds, float hertz, RandomSource& random) {
    return Pluck(seconds + 0.15f, hertz, 0.4f, random).Gain({{seconds, 1}, {seconds + 0.15f, 0}});
}

Sound TwangGuitar(float seconds, float hertz, RandomSource& random) {
    const float length = seconds + 0.12f;
    return Pluck(length, hertz, 0.8f, random).Drive(2.5f).LowPass(3800).Gain({{seconds, 1}, {length, 0}});
}

Sound Bass(float seconds, float hertz, RandomSource&) {
    const float length = seconds + 0.04f;
    // The filter follows the pitch, so high and low notes keep a like tone: at 55 Hz it closes
    // from 495 Hz to 192.5.
    Sound note = Saw(length, hertz).LowPass({{0, hertz * 9}, {0.2f, hertz * 3.5f}}).Add(Sine(length, hertz), -0.4f);
    return note.Decay(0.006f, 0.8f).Gain(Held(seconds, 0.004f, 0.04f));
}

Sound Harmonica(float seconds, float hertz, RandomSource& random) {
    const float length = seconds + 0.07f;
    Sound reed = Saw(length, {{0, hertz * 0.965f}, {0.06f, hertz}}).Add(Noise(length, random), 0.06f);
    reed.Warp(Vibrato(length), 0.006f).Modulate(Vibrato(length), 0.25f).HighPass(450).LowPass(2300, 1.5f);
    return reed.Gain(Held(seconds, 0.035f, 0.06f));
}

Sound Whistle(float seconds, float hertz, RandomSource& random) {
    const float length = seconds + 0.09f;
    Sound note = Sine(length, {{0, hertz * 0.95f}, {0.07f, hertz}}).Add(Sine(length, hertz * 2), 0.04f);
    note.Warp(Vibrato(length), 0.012f).Add(Noise(length, random).BandPass(hertz, 12), 0.5f);
    return note.Gain(Held(seconds, 0.05f, 0.08f));
}

Sound Organ(float seconds, float hertz, RandomSource&) {
    const float length = seconds + 0.06f;
    Sound note = Sine(length, hertz).Add(Sine(length, hertz * 2.002f), 0.55f).Add(Sine(length, hertz * 3), 0.3f);
    return note.Modulate(Sine(length, 6.2f), 0.15f).Gain(Held(seconds, 0.02f, 0.06f));
}

Sound ElectricPiano(float seconds, float hertz, RandomSource&) {
    const float length = seconds + 0.2f;
    Sound note = Sine(length, hertz).Decay(0.003f, 0.9f);
    note.Add(Strike({{hertz * 2, 0.25f}, {hertz * 3, 0.12f, 0.4f}, {hertz * 7.1f, 0.03f, 0.25f}}), 0.5f);
    // Strike is given no length, so the sum is brought to the note's before the fade is laid on.
    return note.Resize(length).Gain({{seconds, 1}, {length, 0}});
}

Song::Song(Metre songMetre, std::string_view chords, RandomSource& source) : metre(songMetre), random(source) {
    for (const std::string& name : Words(chords)) bars.push_back(ParseChord(name));
}

Song& Song::Melody(Instrument instrument, float gain, std::string_view notes, int firstBar) {
    int step = firstBar * metre.stepsPerBar;
    // A word is a letter, perhaps an accidental, one octave digit and, after a colon, its steps, 1
    // if left out. "A4:2" gives 9 + 4 * 12 = 57, which is 440 Hz, for two steps; "-:2" rests as
    // long.
    for (const std::string& word : Words(notes)) {
        if (word == "|") {
            // A check on the writing alone: the notes carry on from the same step.
            if (step % metre.stepsPerBar != 0) Log::Error("A bar line falls on step {} of a melody.", step);
            continue;
        }
        const std::size_t colon = word.find(':');
        const int steps = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        if (std::string_view rest = word; rest.front() != '-') {
            const int semitone = TakeNoteName(rest);
            PlayNote(instrument, gain, semitone + kOctave * (rest.front() - '0'), step, steps);
        }
        step += steps;
    }
    return *this;
}

Song& Song::Accompany(Instrument instrument, float gain, int octave, std::string_view pattern) {
    const auto letterAt = [&](int step) { return pattern[step % pattern.size()]; };
    for (int step = 0; step <= LastStep(); ++step) {
        const char letter = letterAt(step);
        if (letter == '-' || letter == '.') continue;
        // A note on the last step rings for a whole bar. Others grow by each '-' that follows,
        // stopping short of the last step; they may cross a bar line and keep the chord they began
        // with.
        int steps = step == LastStep() ? metre.stepsPerBar : 1;
        while (step + steps < LastStep() && letterAt(step + steps) == '-') ++steps;

        const Chord& chord = bars[step / metre.stepsPerBar];
        const int size = static_cast<int>(chord.intervals.size());
        // '1' is the root, and 'x' strums four notes from it. Past its end the chord starts again
        // an octave up: C at octave 3 gives 36, 40, 43 and 48.
        const int first = letter == 'x' ? 0 : letter - '1';
        const int count = letter == 'x' ? 4 : 1;
        for (int note = first; note < first + count; ++note) {
            const int semitone = chord.root + chord.intervals[note % size] + kOctave * (octave + note / size);
            PlayNote(instrument, gain, semitone, step, steps, kStrumGap * static_cast<float>(note - first));
        }
    }
    return *this;
}

Song& Song::Drums(float gain, std::string_view pattern) {
    for (int step = 0; step <= LastStep(); ++step) {
        const Sound hit = Drum(pattern[step % pattern.size()], random);
        mix.Add(hit, gain * random.Range(0.8f, 1.0f), TimeOf(step));
    }
    return *this;
}

Song::Chord Song::ParseChord(std::string_view name) {
    const int root = TakeNoteName(name);
    const bool major7 = name == "maj7";
    // An m after the root means a minor third, except in maj7: Am7 has 0, 3, 7 and 10 above its
    // root.
    Chord chord{root, {0, name.starts_with('m') && !major7 ? 3 : 4, 7}};
    if (name.ends_with('7')) chord.intervals.push_back(major7 ? 11 : 10);
    // Roots from A up drop an octave, which keeps all chords within one hand's reach.
    if (chord.root >= kConcertA % kOctave) chord.root -= kOctave;
    return chord;
}

float Song::TimeOf(int step) const {
    // Swing delays odd steps by a share of a step: with a swing of 0.2 and steps of 0.25 s, step 3
    // falls at 0.8 s and step 4 still at 1 s.
    return (static_cast<float>(step) + (step % 2 == 1 ? metre.swing : 0)) * metre.stepSeconds;
}

void Song::PlayNote(Instrument instrument, float gain, int semitone, int step, int steps, float delay) {
    const float hertz = 440 * std::exp2(static_cast<float>(semitone - kConcertA) / kOctave);
    // Subtracting two times takes the swing into the note's length, and 0.94 lets it go a little
    // before the next step.
    const Sound note = instrument((TimeOf(step + steps) - TimeOf(step)) * 0.94f, hertz, random);
    // No hand plays twice alike.
    const float touch = random.Range(0.82f, 1.0f);
    mix.Add(note, gain * touch, TimeOf(step) + delay + random.Range(0.0f, 0.006f));
}

}  // namespace ll::kit
