#pragma once

#include <vector>

#include "content/kit/Model.h"

/// What the workshop has on its shelves. A stored loadout holds places in these lists: add only at their ends.
namespace ll::models {

struct Accessory {
    const char* name;
    kit::Model model;
    /// The part that takes the car's paint, in white.
    kit::Model painted = {};
    kit::Model lit = {};
};

/// Left-hand wheels, centred on their hubs.
const std::vector<Accessory>& Wheels();
/// Each stands on its origin and is as wide as a boot.
const std::vector<Accessory>& Spoilers();
/// Each stands on its origin, red on the left and blue on the right.
const std::vector<Accessory>& Sirens();
/// Flat, seen from +Z, and about five wide to two high.
const std::vector<Accessory>& Decals();

inline constexpr Color kSirenRed = Color::Hex(0xff2a20);
inline constexpr Color kSirenBlue = Color::Hex(0x2a62ff);

struct NeonColor {
    const char* name;
    Color color;
};
inline constexpr NeonColor kNeons[] = {{"Ice", Color::Hex(0x38d8ff)},    {"Lime", Color::Hex(0x62ff3a)},
                                       {"Amber", Color::Hex(0xffa424)},  {"Ruby", Color::Hex(0xff2c3c)},
                                       {"Violet", Color::Hex(0xb03cff)}, {"Cobalt", Color::Hex(0x2c52ff)}};

}  // namespace ll::models
