#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace ll {

class Icon;

// clang-format off
/// The symbols on buttons and gauges.
enum class Glyph {
    None,
    // General
    Play, Close, Check, Left, Right, Down, Plus, Minus, Settings, Restart, Home, Link, Lock, Warning, Trash,
    Speaker, Power, Search, Flag, Star, Speech, Keyboard,
    // On foot
    Heart, Coin, Fuel, Road, Hand, Use, Drop, Throw, Jump, Crouch, Sprint, Attack, Weapons, Blade, Bag, Radio,
    // Driving
    Car, Exit, Camera, Headlights, TurnLeft, TurnRight, Hazard, Handbrake, Boost, SteeringWheel, Trailer, Record,
    // Workshop
    Wrench, Paint, Wheel, Spoiler, Siren, Gauge,
    Count
};
// clang-format on

/// Null for Glyph::None.
std::shared_ptr<const Icon> IconOf(Glyph glyph);

/// For the places that take a picture: the icon `pixels` across, with a clear margin.
SharedTexture PictureOf(const Icon& icon, Color color, int pixels, int margin = 0);

}  // namespace ll
