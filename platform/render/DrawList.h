#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Listed.h"
#include "platform/render/Texture.h"

namespace ll {

/// Flat, unlit triangles, blended in the order they are added and seen from both sides. Y is up.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// A run of indices with one texture.
    struct Batch {
        SharedTexture texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// A null texture is plain white. The indices count from the first of these corners.
    void AddTriangles(const SharedTexture& texture, std::span<const Vertex> corners,
                      std::span<const std::uint32_t> cornerIndices);
    /// A convex shape, its corners in order around it.
    void AddPolygon(const SharedTexture& texture, std::span<const Vertex> corners);
    void Clear();

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    /// Counts the indices added since `firstIndex` into a batch.
    void CloseBatch(const SharedTexture& texture, std::size_t firstIndex);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// A component that paints flat things, as a canvas does. It is asked only when a picture is drawn.
class Painter : public Listed<Painter> {
public:
    /// On the screen, positions are pixels from its bottom left. In the world they are x and y of the object's own
    /// space, read by someone who looks along its forward axis, and walls hide them.
    virtual bool PaintsInWorld() const = 0;
    /// On the screen, higher orders cover lower ones.
    virtual int PaintOrder() const = 0;
    /// The screen's size may differ from the one of the last frame.
    virtual void Paint(DrawList& list) = 0;

    /// In the world, m from the eye: farther off it is not painted, nor asked to.
    float drawDistance = std::numeric_limits<float>::infinity();
};

}  // namespace ll
