#pragma once

#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/detail/GpuCache.h"

namespace ll::render {

/// Draws unlit, blended triangles that are made afresh each frame: widgets, sprites and lines.
class FlatPass {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        PackedColor color;  ///< premultiplied; with an alpha of 0 it adds light
    };

    explicit FlatPass(GpuCache& gpuCache);

    void PaintWorld(const View& view);
    void PaintScreen(const Vec2& screenSize);
    /// Four corners a quad, in order around it.
    void DrawQuads(std::span<const Vertex> corners, const SharedTexture& texture, const Mat4& toClip,
                   const DrawState& state);

private:
    void Paint(Painter& painter, const Mat4& toClip, const DrawState& state);
    void Begin(std::span<const Vertex> corners, std::span<const std::uint32_t> indices, const Mat4& toClip,
               const DrawState& state) const;
    void DrawBatch(const DrawList::Batch& batch) const;

    GpuCache& cache;
    Program program;
    GLint uToClip;
    GlVertexArray vertexArray;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;

    // Kept between frames for their capacity.
    DrawList list;
    std::vector<Painter*> painters;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> quadIndices;
};

inline Vec4 Premultiplied(const Color& color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

}  // namespace ll::render
