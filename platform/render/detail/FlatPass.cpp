/*
 * Draws what painters and callers of DrawQuads make up each frame, with one program and one pair
 * of buffers that is refilled for each painter or set of quads. PaintWorld and PaintScreen choose
 * and order the painters; Paint collects a painter's triangles in the shared list and converts
 * them. Begin must come before DrawBatch, as it sets the state and uploads the vertices and
 * indices that the batches refer to.
 */
#include "platform/render/detail/FlatPass.h"

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

namespace ll::render {
namespace {

constexpr const char* kVertex = R"(
uniform mat4 uToClip;
varying vec4 vColor;
varying vec2 vUv;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
varying vec4 vColor;
varying vec2 vUv;

void main() {
    oColor = vColor * texture(uPicture, vUv);
}
)";

void FindPainters(bool inWorld, std::vector<Painter*>& painters) {
    painters.clear();
    for (Painter* painter : Painter::All()) {
        if (painter->PaintsInWorld() == inWorld) painters.push_back(painter);
    }
}

}  // namespace

FlatPass::FlatPass(GpuCache& gpuCache)
    : cache(gpuCache), program("", kVertex, kFragment), uToClip(program.Uniform("uToClip")) {
    // The vertex array remembers the index buffer and each attribute's source but not the array
    // buffer binding, which is why Begin binds vertexBuffer again before uploading.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPass::PaintWorld(const View& view) {
    FindPainters(true, painters);
    // Farthest first, since these blended triangles write no depth and have to be painted back to
    // front.
    std::ranges::stable_sort(painters, std::greater{}, [&view](const Painter* painter) {
        return Distance(painter->Owner().Position(), view.eye);
    });
    for (Painter* painter : painters) {
        if (!view.Shows(painter->Owner()) || Distance(painter->Owner().Position(), view.eye) > painter->drawDistance)
            continue;
        const bool held = view.Holds(painter->Owner());
        Paint(*painter, view.ToClip(held) * view.PoseOf(painter->Owner()),
              {.blends = true, .writesDepth = false, .onSurface = true, .held = held, .faces = Faces::Both});
    }
}

void FlatPass::PaintScreen(const Vec2& screenSize) {
    FindPainters(false, painters);
    // Without a depth test the order alone decides what covers what. Equal orders keep the
    // sequence of Painter::All.
    std::ranges::stable_sort(painters, {}, &Painter::PaintOrder);
    for (Painter* painter : painters) {
        Paint(*painter, glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y),
              {.blends = true, .testsDepth = false, .writesDepth = false, .faces = Faces::Both});
    }
}

void FlatPass::DrawQuads(std::span<const Vertex> corners, const SharedTexture& texture, const Mat4& toClip,
                         const DrawState& state) {
    if (corners.empty()) return;
    // Eight corners give 12 indices. Corners beyond a multiple of four are left out.
    const auto indexCount = static_cast<std::uint32_t>(corners.size() / 4 * 6);
    // The indices only grow and are reused from the front: with 6 present, the next quad adds 4,
    // 5, 6, 4, 6, 7.
    while (quadIndices.size() < indexCount) {
        const auto first = static_cast<std::uint32_t>(quadIndices.size() / 6 * 4);
        quadIndices.insert(quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Begin(corners, std::span(quadIndices).first(indexCount), toClip, state);
    DrawBatch({.texture = texture, .indexCount = indexCount});
}

void FlatPass::Paint(Painter& painter, const Mat4& toClip, const DrawState& state) {
    list.Clear();
    painter.Paint(list);
    if (list.Batches().empty()) return;
    vertices.clear();
    // Painters work in a plane, so z is 0 and the pose places it. Colours are premultiplied
    // because DrawState's blending expects that.
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        vertices.push_back({Vec3(vertex.position, 0), vertex.uv, PackedColor(Premultiplied(vertex.color))});
    }
    Begin(vertices, list.Indices(), toClip, state);
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch);
}

void FlatPass::Begin(std::span<const Vertex> corners, std::span<const std::uint32_t> indices, const Mat4& toClip,
                     const DrawState& state) const {
    state.Apply();
    program.Use();
    SetUniform(uToClip, toClip);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, corners.size_bytes(), corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void FlatPass::DrawBatch(const DrawList::Batch& batch) const {
    cache.Bind(batch.texture);
    // GL takes a byte offset into the index buffer here: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace ll::render
