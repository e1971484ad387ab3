#pragma once

#include <string>

#include "content/kit/Sound.h"
#include "platform/math/RandomSource.h"

namespace ll::kit {

// Raw material, each at a peak of about 1.

Sound Sine(float seconds, const Contour& hertz);
/// Buzzes with every harmonic.
Sound Saw(float seconds, const Contour& hertz);
Sound Noise(float seconds, RandomSource& random);
/// Drifts smoothly between random values, so many a second: for Modulate and Warp.
Sound Wander(float seconds, float rate, RandomSource& random);
/// Clicks at a rate. Even ones make a creak or a ratchet; with a scatter of 1 they make gravel.
Sound Clicks(float seconds, const Contour& rate, float scatter, RandomSource& random);
/// A body struck once. `size` lowers and lengthens its ring.
Sound Strike(const Modes& modes, float size = 1);
/// A puff of noise about one frequency that dies away at once.
Sound Burst(float hertz, float decay, RandomSource& random);
/// A low blow whose pitch drops as it dies away.
Sound Thump(float hertz, float decay);
/// Noise through a moving band, swelling and fading.
Sound Whoosh(float seconds, const Contour& hertz, RandomSource& random);
/// A string; `brightness` is in 0..1.
Sound Pluck(float seconds, float hertz, float brightness, RandomSource& random);

/// The two lowest resonances of a mouth, which make the vowel, in Hz.
struct Vowel {
    Contour first;
    Contour second;
};

/// A throat at a pitch through a mouth. `roughness` goes from a clear voice at 0 to a growl at 1.
Sound Utter(float seconds, const Contour& hertz, const Vowel& vowel, float roughness, RandomSource& random);

// Finished clips. `loudness` is the level, in dB below full scale, of the loudest tenth of a second without its
// deepest bass. A recipe runs when the clip is first heard, with a random source seeded by the clip's name.

using Recipe = std::function<Sound(RandomSource& random)>;
using LoopRecipe = std::function<Sound(float seconds, RandomSource& random)>;

/// The recipe's sound cut or padded to the length, with soft ends.
AudioClipPtr Shot(std::string name, float seconds, float loudness, Recipe recipe);
/// Several takes of a recipe, which differ by their random numbers.
AudioClips Takes(int count, const std::string& name, float seconds, float loudness, const Recipe& recipe);
/// The recipe is asked for a little more than the length, and the spare part is blended over the seam. A steady tone
/// needs a whole number of cycles in the length.
AudioClipPtr Loop(std::string name, float seconds, float loudness, LoopRecipe recipe);

}  // namespace ll::kit
