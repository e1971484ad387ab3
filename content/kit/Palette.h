/*
 * Defines named colours as compile-time constants, grouped by the kind of thing they suit. Nothing
 * here runs or holds state: code reads a constant by name and derives variations from it, so a
 * changed value carries over to whatever is computed from it. As the constants are inline, many
 * source files can include them and each name still stands for one object.
 */
#pragma once

#include "platform/math/Color.h"

/// The colours that everything in the game is painted with. Vary one with Color::Shaded or Lerp.
namespace ll::palette {

// Land
inline constexpr Color kGrass = Color::Hex(0xbb9f55);
// The digits run red, green, blue, two each: 0xd0b672 is red 208, green 182 and blue 114, so this
// grass is straw-coloured rather than green.
inline constexpr Color kGrassPale = Color::Hex(0xd0b672);
inline constexpr Color kGrassOlive = Color::Hex(0x8d8c4a);
inline constexpr Color kDirt = Color::Hex(0x9a7650);
inline constexpr Color kSoil = Color::Hex(0x6d5039);
inline constexpr Color kGravel = Color::Hex(0xa6957b);
inline constexpr Color kSand = Color::Hex(0xe0bc84);
inline constexpr Color kClay = Color::Hex(0xbd7750);
inline constexpr Color kRock = Color::Hex(0x8f877d);
// Written out in full rather than computed from kRock, so a change to kRock leaves this one as it
// is. The other dark and pale partners work the same way.
inline constexpr Color kRockDark = Color::Hex(0x68645f);
inline constexpr Color kWater = Color::Hex(0x4d8a90);
inline constexpr Color kAsphalt = Color::Hex(0x5b5a5d);
inline constexpr Color kConcrete = Color::Hex(0xaaa59a);

// Plants
inline constexpr Color kPine = Color::Hex(0x31523f);
inline constexpr Color kPineLight = Color::Hex(0x4a6b45);
inline constexpr Color kLeaf = Color::Hex(0x77883f);
inline constexpr Color kLeafAutumn = Color::Hex(0xd98a35);
inline constexpr Color kSage = Color::Hex(0x8b9a72);
inline constexpr Color kBark = Color::Hex(0x5a4232);

// Wood and masonry
inline constexpr Color kWood = Color::Hex(0x9a6c44);
inline constexpr Color kWoodPale = Color::Hex(0xc49e6a);
inline constexpr Color kWoodDark = Color::Hex(0x5f412d);
inline constexpr Color kWoodGrey = Color::Hex(0x8d8272);
inline constexpr Color kBrick = Color::Hex(0xa25a42);
inline constexpr Color kPlaster = Color::Hex(0xdccdad);

// Metal, rubber and glass
inline constexpr Color kRust = Color::Hex(0xa4532d);
inline constexpr Color kRustDark = Color::Hex(0x6c3823);
inline constexpr Color kSteel = Color::Hex(0x8d959a);
inline constexpr Color kIron = Color::Hex(0x464a50);
inline constexpr Color kChrome = Color::Hex(0xcfd4d6);
inline constexpr Color kBrass = Color::Hex(0xc9a043);
inline constexpr Color kGold = Color::Hex(0xf0c244);
// The darkest colour here, yet each channel is still above 40, which leaves room to shade it
// darker.
inline constexpr Color kRubber = Color::Hex(0x2a292c);
inline constexpr Color kGlass = Color::Hex(0x86aab3);
inline constexpr Color kGlassDark = Color::Hex(0x2f4048);
inline constexpr Color kLamp = Color::Hex(0xffe2a0);

// Faded paint
inline constexpr Color kTeal = Color::Hex(0x4f9a94);
inline constexpr Color kTealDark = Color::Hex(0x2f6668);
inline constexpr Color kCream = Color::Hex(0xebdfc3);
// The lightest of the paints but short of white: red 243, green 239 and blue 228 make it slightly
// warm.
inline constexpr Color kChalk = Color::Hex(0xf3efe4);
inline constexpr Color kCharcoal = Color::Hex(0x2f3035);
inline constexpr Color kRed = Color::Hex(0xbe4133);
inline constexpr Color kOrange = Color::Hex(0xe2833a);
inline constexpr Color kMustard = Color::Hex(0xdcae42);
inline constexpr Color kOlive = Color::Hex(0x687046);
inline constexpr Color kGreen = Color::Hex(0x4f8556);
inline constexpr Color kBlue = Color::Hex(0x52799e);
inline constexpr Color kPlum = Color::Hex(0x74485a);

// People and cloth
inline constexpr Color kSkin = Color::Hex(0xd9a47e);
inline constexpr Color kSkinDark = Color::Hex(0x96633f);
inline constexpr Color kDenim = Color::Hex(0x44586f);
inline constexpr Color kCanvas = Color::Hex(0xbba67b);
inline constexpr Color kLeather = Color::Hex(0x7a4a2e);

// Air
inline constexpr Color kHaze = Color::Hex(0xf0d2a8);

}  // namespace ll::palette
