/*
 * Paints the sky behind the world: a dome over the whole screen, then clouds, then mountains.
 * Their meshes are built once in the constructor, while colours and cloud drift are worked out at
 * each Draw. No depth is written, so the order of the calls decides what covers what.
 */
#include "platform/render/detail/SkyPass.h"

#include "platform/core/Time.h"
#include "platform/render/detail/SkyShapes.h"

namespace ll::render {
namespace {

// A full turn takes 6000 seconds.
constexpr double kCloudDrift = 0.06;  // degrees a second

// Each screen corner is put on the far plane and taken back through the inverse projection, which
// gives the direction seen there.
constexpr const char* kDomeVertex = R"(
uniform mat4 uFromClip;
varying vec3 vDirection;

void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    vDirection = (uFromClip * gl_Position).xyz;
}
)";

constexpr const char* kDomeFragment = R"(
varying vec3 vDirection;

void main() {
    vec3 direction = normalize(vDirection);
    float offSun = 1.0 - dot(direction, towardsSun);
    float halo = 0.55 / (1.0 + offSun * 260.0);
    float disc = Saturate((0.00052 - offSun) * 14000.0);
    vec3 color = mix(Sky(direction), vec3(1.0, 0.98, 0.9), Saturate(halo * 1.7 + disc));
    // Half a step of noise keeps the gradient from banding.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    oColor = vec4(color + dither / 255.0, 1.0);
}
)";

// Writing w as depth puts the shapes on the far plane. Sides facing the sun are fully sunlit,
// those at right angles 0.45 and those turned away not at all. The vertex alpha is how far the
// shape stands out: 0 melts into the sky.
constexpr const char* kShapeVertex = R"(
uniform mat4 uToClip;
uniform mat4 uPose;
uniform vec4 uShaded;
uniform vec4 uSunlit;
varying vec3 vColor;

void main() {
    vec3 place = mat3(uPose) * aPosition;
    gl_Position = (uToClip * vec4(place, 1.0)).xyww;
    vec3 direction = normalize(place);
    vec3 color = mix(uShaded.rgb, uSunlit.rgb, Saturate(dot(mat3(uPose) * aNormal, towardsSun) * 0.7 + 0.45));
    // Against the sun everything drowns in its glow.
    float sunward = pow(Saturate(dot(direction, towardsSun)), 6.0);
    vColor = mix(Sky(direction), mix(color, uSunlit.rgb, sunward * 0.7), aColor.a);
}
)";

constexpr const char* kShapeFragment = R"(
varying vec3 vColor;

void main() {
    oColor = vec4(vColor, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass(const Atmosphere& air, const std::string& airGlsl, GpuCache& gpuCache)
    : cache(gpuCache),
      atmosphere(air),
      dome(airGlsl, kDomeVertex, kDomeFragment),
      shapes(airGlsl, kShapeVertex, kShapeFragment),
      clouds(Parts(MakeClouds(air.cloudCover))),
      mountains(Parts(MakeMountains(air.mountainHeight))) {}

std::vector<SkyPass::Part> SkyPass::Parts(std::vector<Mesh> meshes) {
    std::vector<Part> parts;
    for (Mesh& mesh : meshes) {
        if (mesh.indices.empty()) continue;
        // Must come before the mesh is moved from on the next line.
        const Box box = Box::Around(mesh.ComputeBounds());
        parts.push_back({Share(std::move(mesh)), box});
    }
    return parts;
}

void SkyPass::Draw(const View& view) const {
    DrawState{.writesDepth = false, .faces = Faces::Both}.Apply();
    dome.Use();
    SetUniform(dome.Uniform("uFromClip"), glm::inverse(view.skyToClip));
    DrawOverScreen();

    shapes.Use();
    // Wrapped while still a double, since a float would lose the small steps after a long run. 100
    // seconds give 6 degrees.
    const auto drift = static_cast<float>(std::fmod(Time::Now() * kCloudDrift, 360.0));
    DrawShape(view, clouds, drift, Lerp(atmosphere.skyLight, atmosphere.horizon, 0.72f),
              Lerp(atmosphere.sunColor, kWhite, 0.6f));
    DrawShape(view, mountains, 0, atmosphere.mountains, Lerp(atmosphere.mountains, atmosphere.sunGlow, 0.5f));
}

// Expects the shapes program to be in use already, as it sets uniforms first.
void SkyPass::DrawShape(const View& view, std::span<const Part> parts, float heading, const Color& shaded,
                        const Color& sunlit) const {
    const Mat4 pose = glm::mat4_cast(Yaw(heading));
    SetUniform(shapes.Uniform("uToClip"), view.skyToClip);
    SetUniform(shapes.Uniform("uPose"), pose);
    SetUniform(shapes.Uniform("uShaded"), ToVec4(shaded));
    SetUniform(shapes.Uniform("uSunlit"), ToVec4(sunlit));
    // The boxes are those of the unturned meshes, so the heading goes into the frustum instead.
    const Frustum inSight(view.skyToClip * pose);
    for (const Part& part : parts) {
        if (inSight.Touches(part.box)) cache.Of(part.mesh).DrawAll();
    }
}

}  // namespace ll::render
