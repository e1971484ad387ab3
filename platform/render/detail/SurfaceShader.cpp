/*
 * Holds the GLSL for shading meshes and builds one program for each pairing of surface kind and
 * lamplight. DefinesOf turns the pairing into preprocessor switches, and the shared sources below
 * compile to more or less work accordingly. The vertex stage does the sun's angle, the sky's share
 * and the shadow place; the fragment stage adds shadows, lamps, gloss and fog. Colours are squared
 * to make them linear before light is applied, and leave premultiplied by alpha.
 */
#include "platform/render/detail/SurfaceShader.h"

#include "platform/render/detail/FrameUniforms.h"

namespace ll::render {
namespace {

// Varyings are packed by hand: a software driver sets each one up for every triangle.
constexpr const char* kVaryings = R"(
varying vec4 vColor;
varying vec4 vPlace;   // from the eye; w: how squarely the sun strikes
varying vec4 vShadow;  // w: share of the sky's light
#if defined LAMPS || defined GLOSS
varying vec3 vNormal;
#endif
#ifdef LAMPS
flat varying uint vLamps;
#endif
#ifdef MATT
const vec4 vGlow = vec4(0.0);
const vec4 vFinish = vec4(1.0);
#else
flat varying vec4 vGlow;
flat varying vec4 vFinish;
#endif
#ifdef TEXTURE
varying vec4 vUv;      // of a decal, z: depth in its box; w: how squarely it strikes
#endif
)";

// Dividing the normal by the squared scale and multiplying by the axes undoes uneven scaling: an
// axis of scale 2 contributes 2/4, or 1/2, as a normal needs. The bend lifts a facing of 0.5 to
// about 0.71 and leaves 0 and 1 alone. The shadow lookup starts a little off the surface, so that
// it does not shade itself. For a decal, the third row of uToDecal gives the box's depth axis, and
// vUv.w is 1 on a face squarely against it; the box's -1..1 becomes 0..1 for the picture.
constexpr const char* kVertex = R"(
uniform mat4 uToClip;
uniform mat4 uPose;
uniform mat4 uToDecal;
uniform vec4 uColor;
uniform vec4 uGlow;
uniform vec4 uFinish;
uniform uint uLamps;

// Aslant, so that walls in the shade differ from one another.
const vec3 kSkyward = vec3(0.13, 0.5, -0.28);

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vec3 place = (uPose * vec4(aPosition, 1.0)).xyz;
    mat3 axes = mat3(uPose);
    vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / scaleSquared));

    // Bent, so that level ground under a low sun is not much darker than a wall.
    float facing = max(dot(normal, towardsSun), 0.0);
    vPlace = vec4(place, facing * 1.7 / (0.7 + facing));
    vShadow = vec4((toShadowMap * vec4(place + normal * shadowLift, 1.0)).xyz, 0.5 + dot(normal, kSkyward));
    vColor = aColor * uColor;
#if defined LAMPS || defined GLOSS
    vNormal = normal;
#endif
#ifdef LAMPS
    vLamps = uLamps;
#endif
#ifndef MATT
    vGlow = uGlow;
    vFinish = uFinish;
#endif
#if defined DECAL
    vec3 axis = normalize(vec3(uToDecal[0].z, uToDecal[1].z, uToDecal[2].z));
    vUv = vec4((uToDecal * vec4(place, 1.0)).xyz * 0.5 + 0.5, -dot(normal, axis));
    vColor = uColor;
#elif defined TEXTURE
    vUv = vec4(aUv, 0.0, 0.0);
#endif
}
)";

constexpr const char* kFragment = R"(
uniform sampler2DShadow uShadowMap;
uniform sampler2D uPicture;

float Tap(float right, float up) {
    return textureLod(uShadowMap, vec3(vShadow.xy + vec2(right, up) * shadowTexel, vShadow.z), 0.0);
}

/// Beyond the map's fading edge, and on a face turned from the sun, no tap is taken at all.
float Sunshine() {
    vec2 fromCenter = abs(vShadow.xy - 0.5);
    float beyond = Saturate(max(fromCenter.x, fromCenter.y) * 12.0 - 5.0);
    if (beyond == 1.0 || vPlace.w == 0.0) return beyond;
#ifdef SOFT_SHADOWS
    float lit = (Tap(-0.5, -0.5) + Tap(0.5, -0.5) + Tap(-0.5, 0.5) + Tap(0.5, 0.5)) * 0.25;
#else
    float lit = Tap(0.0, 0.0);
#endif
    return max(lit, beyond);
}

#ifdef LAMPS
vec3 Lamplight() {
    vec3 light = vec3(0.0);
    for (uint list = vLamps; list != 0u; list >>= 4) {
        uint i = list & 7u;
        vec3 way = vPlace.xyz - lampPlaces[i].xyz;
        float squared = dot(way, way) + 1e-4;
        way *= inversesqrt(squared);
        float strength = Saturate(1.0 - squared * lampPlaces[i].w) * Saturate(dot(vec4(way, 1.0), lampCones[i]));
        // Wrapped, for headlights only graze the road.
        light += lampColors[i].rgb * (strength * strength * Saturate(0.3 - dot(vNormal, way)));
    }
    return light;
}
#endif

void main() {
    vec4 color = vColor;
#ifdef TEXTURE
    vec4 texel = texture(uPicture, vUv.xy);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef DECAL
    vec3 inside = step(abs(vUv.xyz - 0.5), vec3(0.5));
    color.a *= inside.x * inside.y * inside.z * Saturate(vUv.w * 4.0 - 0.6);
#endif
    float nearness = inversesqrt(dot(vPlace.xyz, vPlace.xyz));
    vec3 direction = vPlace.xyz * nearness;

#ifdef UNLIT
    vec3 shown = sqrt(color.rgb * color.rgb + vGlow.rgb);
#else
    float sunshine = Sunshine();
    vec3 light = mix(groundLight, skyLight, vShadow.w) + sunLight * (sunshine * vPlace.w);
#ifdef LAMPS
    light += Lamplight();
#endif
    light = color.rgb * color.rgb * light + vGlow.rgb;
#ifdef GLOSS
    vec3 normal = normalize(vNormal);
    vec3 mirrored = reflect(direction, normal);
    float grazing = 1.0 - abs(dot(direction, normal));
    grazing *= grazing;
    float mirroring = vGlow.a * (0.07 + 0.55 * grazing * grazing);
    vec3 sky = Sky(mirrored);
    float glint = Saturate(dot(mirrored, towardsSun));
    glint = vGlow.a * sunshine * glint / (90.0 - 89.0 * glint) * step(0.001, vPlace.w);
    light = mix(light, sky * sky * mix(0.3, 1.0, Saturate(mirrored.y * 6.0 + 1.0)), mirroring) + sunLight * glint * 0.5;
    color.a = Saturate(color.a + (mirroring + glint * 0.5) * step(0.01, color.a));
#endif
    vec3 shown = Tone(light);
#ifdef DECAL
    shown = mix(color.rgb, shown, vFinish.w);
#endif
#endif

    // Fog hides a glow; it must not add to it.
    shown = mix(shown, Haze(direction) * vFinish.y, Fog(1.0 / nearness) * vFinish.x);
    float alpha = max(color.a, vFinish.z);
    oColor = vec4(shown * alpha, alpha * vFinish.y);
}
)";

std::string DefinesOf(SurfaceKind kind, bool lamplit) {
    // Listed in the order of SurfaceKind, which indexes it; a new kind needs its entry at the same
    // place. A lamplit Textured surface gets GLOSS, TEXTURE and LAMPS.
    constexpr const char* kDefines[] = {"#define MATT\n", "#define GLOSS\n", "#define GLOSS\n#define TEXTURE\n",
                                        "#define UNLIT\n#define TEXTURE\n", "#define DECAL\n#define TEXTURE\n"};
    return std::string(kDefines[static_cast<int>(kind)]) + (lamplit ? "#define LAMPS\n" : "");
}

}  // namespace

// The defines must come before kVaryings, whose conditions test them. The program is declared
// ahead of the locations in the struct and so is built before they are looked up. A variant may
// lack some uniforms, as Matt does uGlow and uFinish; SetMaterial sets them all the same, and GL
// ignores a write to location -1.
SurfaceShader::SurfaceShader(SurfaceKind kind, bool lamplit, const std::string& preamble)
    : program(preamble + DefinesOf(kind, lamplit) + FrameUniforms::kGlsl + kVaryings, kVertex, kFragment),
      uToClip(program.Uniform("uToClip")),
      uPose(program.Uniform("uPose")),
      uToDecal(program.Uniform("uToDecal")),
      uLamps(program.Uniform("uLamps")),
      uColor(program.Uniform("uColor")),
      uGlow(program.Uniform("uGlow")),
      uFinish(program.Uniform("uFinish")) {}

}  // namespace ll::render
