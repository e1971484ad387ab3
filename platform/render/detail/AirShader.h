#pragma once

#include <string>

namespace ll {
struct Atmosphere;
}

namespace ll::render {

/// GLSL for an atmosphere: its light as constants, and the functions Haze, Sky, Fog and Tone. Light is linear, while
/// the colours of sky and fog are as they show on the screen.
///
/// These are constants and not uniforms because Mesa's software driver fetches each number of a fragment shader's
/// uniforms anew for every pixel, which made up half of a frame. For the same reason the passes hand their own
/// uniforms to their fragment shaders as flat varyings.
std::string AirGlsl(const Atmosphere& atmosphere, bool toneMapped);

}  // namespace ll::render
