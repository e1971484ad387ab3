/*
 * Gathers the light, sky, fog and lamps of a frame for the shaders, and supplies the GLSL that
 * reads them. The constructor does sums that are the same for every pixel, such as the fog's rate
 * and each lamp's inverse square range. CommonGlsl declares the block, the attributes and the
 * shared functions for both shader stages, so the block's order and types must agree with the data
 * put into it.
 */
#include "platform/render/detail/FrameUniforms.h"

#include "platform/render/Environment.h"
#include "platform/render/detail/Lamps.h"

namespace ll::render {

// Light colours are squared into linear light, while the sky's colours stay as given. Fog from 50
// to 250 m has a rate of 0.005; a span under 1 m counts as 1, which avoids dividing by zero.
FrameUniforms::FrameUniforms(const Atmosphere& atmosphere, std::span<const Lamp> lamps)
    : towardsSun(atmosphere.TowardsSun(), 0),
      sunLight(ToLinear(atmosphere.sunColor) * atmosphere.sunIntensity, 0),
      skyLight(ToLinear(atmosphere.skyLight), 0),
      groundLight(ToLinear(atmosphere.groundLight), 0),
      zenith(ToVec4(atmosphere.zenith)),
      horizon(ToVec4(atmosphere.horizon)),
      sunGlow(ToVec4(atmosphere.sunGlow)),
      fogStart(atmosphere.fogStart),
      fogRate(1 / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1.0f)),
      lampCount(std::min(static_cast<int>(lamps.size()), kMaxLamps)) {
    // Lamps past the eighth are dropped, because the shader's arrays have eight places.
    for (int i = 0; i < lampCount; ++i) {
        lampPlaces[i] = {lamps[i].place, 1 / Square(lamps[i].range)};
        lampCones[i] = lamps[i].cone;
        lampColors[i] = {lamps[i].color, 0};
    }
}

// Half way into the fog, Fog gives 0.5 * (1 + 0.5 * 0.5) = 0.625. With a shoulder of 0 Tone is a
// plain square root; with 1, a light of 1 comes out at about 0.86.
const char* CommonGlsl() {
    return R"(
precision highp float;
precision highp int;

layout(std140) uniform Frame {
    mat4 toShadowMap;
    vec3 towardsSun;
    vec3 sunLight;
    vec3 skyLight;
    vec3 groundLight;
    vec3 zenith;
    vec3 horizon;
    vec3 sunGlow;
    vec2 shadowTexel;
    float shadowLift;
    float shoulder;
    float fogStart;
    float fogRate;
    int lampCount;
    vec4 lampPlaces[8];
    vec4 lampCones[8];
    vec4 lampColors[8];
};

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#define varying out

vec2 ScreenCorner() {
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}
#else
out vec4 oColor;
#define varying in
#endif

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// The colour of the far air in a direction: of the fog, and of the sky at the horizon.
vec3 Haze(vec3 direction) {
    float sunward = dot(direction, towardsSun) * 0.5 + 0.5;
    sunward *= sunward;
    return mix(horizon, sunGlow, sunward * sunward);
}

vec3 Sky(vec3 direction) {
    float low = 1.0 - Saturate(direction.y);
    float low2 = low * low;
    float sunward = Saturate(dot(direction, towardsSun));
    float sunward4 = sunward * sunward * sunward * sunward;
    // The haze climbs higher on the sun's side.
    float hazy = mix(low2 * mix(low2, low, 0.3), low, sunward4 * sunward4 * 0.85);
    // Half way from blue to gold lies grey, so the way bends through a pale turquoise.
    return mix(zenith, Haze(direction), hazy) + vec3(0.1, 0.3, 0.3) * (hazy * (1.0 - hazy));
}

float Fog(float metres) {
    float depth = Saturate((metres - fogStart) * fogRate);
    return depth * (1.0 + depth * (1.0 - depth));
}

// From linear light to the screen.
vec3 Tone(vec3 light) {
    vec3 squared = light * light;
    return sqrt(light * inversesqrt(1.0 + shoulder * 0.8 * squared));
}
)";
}

}  // namespace ll::render
