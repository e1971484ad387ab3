/*
 * Draws a coloured rim around each outlined object and its children. Draw gathers their visible
 * meshes and turns the width into pixels; DrawAround marks the shape in the stencil, then stamps
 * it shifted in eight directions wherever the mark is not yet set.
 */
#include "platform/render/detail/OutlinePass.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"

namespace ll::render {
namespace {

constexpr int kStamps = 8;
// Outline widths are in pixels of a screen this high: a width of 3 becomes 6 pixels at a height of
// 1440.
constexpr float kReferenceHeight = 720;

constexpr const char* kVertex = R"(
uniform mat4 uToClip;
uniform vec4 uColor;
flat varying vec4 vColor;

void main() {
    vColor = vec4(uColor.rgb, 1.0) * uColor.a;
    gl_Position = uToClip * vec4(aPosition, 1.0);
    // Over the world, but behind what is held.
    gl_Position.z = min(gl_Position.z, -0.95 * gl_Position.w);
}
)";

constexpr const char* kFragment = R"(
flat varying vec4 vColor;

void main() {
    oColor = vColor;
}
)";

}  // namespace

OutlinePass::OutlinePass(GpuCache& gpuCache)
    : cache(gpuCache),
      program("", kVertex, kFragment),
      uToClip(program.Uniform("uToClip")),
      uColor(program.Uniform("uColor")) {}

void OutlinePass::Draw(const View& view) const {
    for (const Outline* outline : Outline::All()) {
        if (outline->width <= 0) continue;
        std::vector<DrawItem> parts;
        for (const MeshRenderer* renderer : outline->Owner().GetAllInChildren<MeshRenderer>()) {
            if (!renderer->IsEnabled() || !renderer->GetMesh() || !view.Shows(renderer->Owner())) continue;
            parts.push_back({.mesh = &cache.Of(renderer->GetMesh()), .pose = view.PoseOf(renderer->Owner())});
        }
        DrawAround(view, parts, outline->color, outline->width * view.screenSize.y / kReferenceHeight);
    }
}

void OutlinePass::DrawAround(const View& view, std::span<const DrawItem> parts, const Color& color,
                             float pixelsWide) const {
    const auto stamp = [&](const Vec2& pixels) {
        // Clip space is 2 units across, hence the doubling. Shifting after the projection is
        // scaled by w, so the offset stays the same in pixels at any distance.
        const Mat4 shifted = glm::translate(Mat4(1), Vec3(2.0f * pixels / view.screenSize, 0)) * view.toClip;
        for (const DrawItem& part : parts) {
            SetUniform(uToClip, shifted * part.pose);
            part.mesh->DrawAll();
        }
    };

    program.Use();
    DrawState{.blends = true, .writesDepth = false, .faces = Faces::Both}.Apply();
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its lowest stencil bit is 0 and is set to 1 once drawn. Overlapping
    // stamps thus colour it once, and a translucent outline stays even.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The unshifted shape goes first, without colour, to keep the rim off the object itself.
    SetUniform(uColor, Vec4{});
    stamp({});

    SetUniform(uColor, ToVec4(color));
    for (int i = 0; i < kStamps; ++i) {
        const float angle = kTwoPi * i / kStamps;
        stamp(Vec2(std::cos(angle), std::sin(angle)) * pixelsWide);
    }
    glDisable(GL_STENCIL_TEST);
}

}  // namespace ll::render
