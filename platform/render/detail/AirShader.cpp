/*
 * Turns an atmosphere into GLSL text: its values as constants, followed by fixed functions that
 * use them. The constants have to come first, as GLSL knows a name only after its declaration.
 * Since the values are baked in, a changed atmosphere needs new text and newly built shaders.
 */
#include "platform/render/detail/AirShader.h"

#include <fmt/core.h>

#include "platform/render/Environment.h"
#include "platform/render/detail/Gl.h"

namespace ll::render {
namespace {

/// How early highlights begin to roll off.
constexpr float kShoulder = 0.8f;

constexpr const char* kFunctions = R"(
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
    return sqrt(light * inversesqrt(1.0 + shoulder * squared));
}
)";

// The exponent form makes even a whole number a float literal, 1 being written as 1.000000e+00;
// GLSL ES does not convert an int by itself.
std::string Constant(const char* name, float value) {
    return fmt::format("const float {} = {:e};\n", name, value);
}

std::string Constant(const char* name, const Vec3& value) {
    return fmt::format("const vec3 {} = vec3({:e}, {:e}, {:e});\n", name, value.x, value.y, value.z);
}

}  // namespace

std::string AirGlsl(const Atmosphere& atmosphere, bool toneMapped) {
    std::string glsl = Constant("towardsSun", atmosphere.TowardsSun());
    glsl += Constant("sunLight", ToLinear(atmosphere.sunColor) * atmosphere.sunIntensity);
    glsl += Constant("skyLight", ToLinear(atmosphere.skyLight));
    glsl += Constant("groundLight", ToLinear(atmosphere.groundLight));
    glsl += Constant("zenith", Vec3(ToVec4(atmosphere.zenith)));
    glsl += Constant("horizon", Vec3(ToVec4(atmosphere.horizon)));
    glsl += Constant("sunGlow", Vec3(ToVec4(atmosphere.sunGlow)));
    glsl += Constant("fogStart", atmosphere.fogStart);
    // The floor of 1 m avoids dividing by zero when both distances are equal. From 50 to 250 m the
    // rate is 0.005, so at 150 m the depth is 0.5 and Fog gives 0.625.
    glsl += Constant("fogRate", 1 / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1.0f));
    // With 0 Tone is a plain square root. With 0.8 a light of 1 shows as about 0.86, and full
    // white is reached only near 2.24.
    glsl += Constant("shoulder", toneMapped ? kShoulder : 0);
    return glsl + kFunctions;
}

}  // namespace ll::render
