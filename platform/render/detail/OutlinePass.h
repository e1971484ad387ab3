#pragma once

#include "platform/render/detail/DrawQueue.h"

namespace ll::render {

/// Draws outlines by stamping a shape all around itself, outside its own stencil. Pushing vertices out along their
/// normals would tear a flat-shaded mesh apart.
class OutlinePass {
public:
    explicit OutlinePass(GpuCache& gpuCache);

    void Draw(const View& view) const;
    void DrawAround(const View& view, std::span<const DrawItem> parts, const Color& color, float pixelsWide) const;

private:
    GpuCache& cache;
    Program program;
    GLint uToClip;
    GLint uColor;
};

}  // namespace ll::render
