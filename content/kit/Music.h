#pragma once

#include <string_view>

#include "content/kit/Synth.h"

namespace ll::kit {

/// Plays one note that is held for so long; it may ring on.
using Instrument = Sound (*)(float seconds, float hertz, RandomSource& random);

Sound Guitar(float seconds, float hertz, RandomSource& random);
Sound TwangGuitar(float seconds, float hertz, RandomSource& random);
Sound Bass(float seconds, float hertz, RandomSource& random);
Sound Harmonica(float seconds, float hertz, RandomSource& random);
Sound Whistle(float seconds, float hertz, RandomSource& random);
Sound Organ(float seconds, float hertz, RandomSource& random);
Sound ElectricPiano(float seconds, float hertz, RandomSource& random);

/// A piece of music, laid down one part at a time on a grid of steps.
class Song {
public:
    struct Metre {
        float stepSeconds;
        int stepsPerBar;
        float swing = 0;  ///< the share of a step by which every second one comes late
    };

    /// `chords` has one a bar, as in "G Em C D7 Am7 Fmaj7 Bb F#m".
    Song(Metre songMetre, std::string_view chords, RandomSource& source);

    /// Notes and rests ("-") last one step, or as many as follow a colon: "G4:2 A4 Bb4 -:4 |". Bar lines are checked.
    Song& Melody(Instrument instrument, float gain, std::string_view notes, int firstBar = 0);

    /// Follows the chords with a pattern of one letter a step, over and over: 'x' strums the chord, '1' to '6' pick
    /// its notes upwards from the root in `octave`, '-' holds and '.' rests.
    Song& Accompany(Instrument instrument, float gain, int octave, std::string_view pattern);

    /// One letter a step, over and over: 'k' kick, 's' snare, 'h' hi-hat, '.' rest.
    Song& Drums(float gain, std::string_view pattern);

    Sound mix;

private:
    struct Chord {
        int root;                    ///< semitones above C
        std::vector<int> intervals;  ///< semitones above the root
    };

    static Chord ParseChord(std::string_view name);
    float TimeOf(int step) const;
    /// The last bar is one chord left to ring.
    int LastStep() const { return (static_cast<int>(bars.size()) - 1) * metre.stepsPerBar; }
    void PlayNote(Instrument instrument, float gain, int semitone, int step, int steps, float delay = 0);

    Metre metre;
    std::vector<Chord> bars;
    RandomSource& random;
};

}  // namespace ll::kit
