#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Listed.h"

namespace ll {

/// Sun, sky and air. The defaults are a clear late afternoon.
struct Atmosphere {
    float sunElevation = 21;  ///< degrees above the horizon
    float sunHeading = -58;   ///< where the sun stands, degrees to the right of +Z
    Color sunColor = Color::Hex(0xffd6a0);
    float sunIntensity = 2.0f;

    Color skyLight = Color::Hex(0x9db4da);     ///< on what faces up, and so the colour of shade
    Color groundLight = Color::Hex(0xa8937f);  ///< on what faces down

    Color zenith = Color::Hex(0x4a7fb8);
    Color horizon = Color::Hex(0xdcd3c4);  ///< also the fog's colour
    Color sunGlow = Color::Hex(0xffd59a);  ///< the horizon and the fog towards the sun
    float cloudCover = 0.5f;               ///< 0..1

    Color mountains = Color::Hex(0x7d8fae);
    float mountainHeight = 7;  ///< degrees that the ranges on the horizon rise; 0 for none

    float fogStart = 25;  ///< m
    float fogEnd = 520;   ///< m from which nothing shows through

    /// A unit vector.
    Vec3 TowardsSun() const;
    bool operator==(const Atmosphere&) const = default;
};

/// Gives its scene an atmosphere of its own. Shaders are made anew for each atmosphere, so it is not for animating.
class Environment : public Listed<Environment> {
public:
    Atmosphere atmosphere;

    /// That of the scene's environment; the default one when there is none.
    static const Atmosphere& Current();
};

}  // namespace ll
