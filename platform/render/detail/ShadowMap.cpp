#include "platform/render/detail/ShadowMap.h"

#include <glm/ext/matrix_transform.hpp>

namespace ll::render {
namespace {

/// Of the shadow distance, the share that is the radius of the shaded disc; the rest moves the disc ahead.
constexpr float kRadiusShare = 0.6f;
/// Room above and below the disc for trees and hills, m.
constexpr float kHeadroom = 11;
/// How far towards the sun a caster may stand, m.
constexpr float kDepthReach = 260;
/// Enough that the filter does not reach under the foot of a wall.
constexpr float kLiftTexels = 1.3f;

constexpr const char* kVertex = R"(
uniform mat4 uToClip;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

/// How far the eye lies past the last whole texel along an axis of the map.
float PastTexel(const Point& eye, const Vec3& axis, float texel) {
    return static_cast<float>(std::remainder(eye.x * axis.x + eye.y * axis.y + eye.z * axis.z, double{texel}));
}

}  // namespace

ShadowMap::ShadowMap(const QualityLevel& quality)
    : program("", kVertex, "void main() {}"),
      uToClip(program.Uniform("uToClip")),
      size(quality.shadowMapSize, quality.shadowMapSize * 3 / 4),
      radius(quality.shadowDistance * kRadiusShare) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Aim(const View& view, const Vec3& towardsSun, FrameUniforms& frame) {
    sun = towardsSun;
    const glm::mat3 axes = glm::mat3_cast(LookRotation(-towardsSun));
    const Vec3 reach(radius, radius * std::abs(towardsSun.y) + kHeadroom, kDepthReach);
    const Vec2 texel = 2.0f * Vec2(reach) / Vec2(size);

    const Vec3 forward = view.rotation * kForward;
    const Vec3 ahead = Flat(forward) * (radius / kRadiusShare - radius) + kUp * (forward.y * kHeadroom);
    Vec3 center = ahead * axes;
    for (const int axis : {0, 1}) {
        center[axis] =
            std::round(center[axis] / texel[axis]) * texel[axis] - PastTexel(view.eye, axes[axis], texel[axis]);
    }

    toClip = glm::translate(glm::scale(Mat4(1), 1.0f / reach), -center) * Mat4(glm::transpose(axes));
    frame.toShadowMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * toClip;
    frame.shadowLift = kLiftTexels * std::max(texel.x, texel.y);
}

ShadowReach ShadowMap::Reach() const {
    return {.map = Frustum(toClip), .towardsSun = sun, .fallBelow = kHeadroom};
}

void ShadowMap::Draw(std::span<const DrawItem> casters, FlushPacer& pacer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    DrawState state;
    state.Apply();
    glClear(GL_DEPTH_BUFFER_BIT);
    program.Use();
    for (const DrawItem& item : casters) {
        // Only the far sides are drawn: no lit face can then shade itself, and the ground costs no pixels.
        const DrawState wanted{.mirrored = item.IsMirrored(),
                               .faces = item.material->doubleSided ? Faces::Both : Faces::Back};
        if (wanted != state) (state = wanted).Apply();
        SetUniform(uToClip, toClip * item.pose);
        item.mesh->DrawDepth(item.firstIndex, item.indexCount);
        pacer.Drawn(item.indexCount);
    }

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

}  // namespace ll::render
