#pragma once

#include "platform/render/Quality.h"
#include "platform/render/detail/DrawQueue.h"
#include "platform/render/detail/FrameUniforms.h"

namespace ll::render {

/// The depth of the land ahead of the eye as the sun sees it. A low sun sees the ground foreshortened, so the map is
/// not as high as wide.
class ShadowMap {
public:
    explicit ShadowMap(const QualityLevel& quality);

    /// Moves the map in whole texels only, or the shadows' edges would crawl.
    void Aim(const View& view, const Vec3& towardsSun, FrameUniforms& frame);
    Vec2 TexelSize() const { return 1.0f / Vec2(size); }
    ShadowReach Reach() const;
    /// Leaves the map bound for the surfaces to read.
    void Draw(std::span<const DrawItem> casters, FlushPacer& pacer) const;

private:
    Program program;
    GLint uToClip;
    GlTexture depth;
    GlFramebuffer framebuffer;
    glm::ivec2 size;
    float radius;
    Mat4 toClip{1};
    Vec3 sun = kUp;  ///< the way towards it
};

}  // namespace ll::render
