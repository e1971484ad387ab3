/*
 * Gathers triangles into one vertex list and one index list, and splits the indices into runs by
 * texture. Both Add methods note where their indices begin, append, then let CloseBatch count what
 * was added.
 */
#include "platform/render/DrawList.h"

namespace ll {

void DrawList::AddTriangles(const SharedTexture& texture, std::span<const Vertex> corners,
                            std::span<const std::uint32_t> cornerIndices) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Callers count from their own first corner: index 2 becomes 12 when 10 vertices are already
    // there.
    for (const std::uint32_t index : cornerIndices) indices.push_back(first + index);
    CloseBatch(texture, firstIndex);
}

void DrawList::AddPolygon(const SharedTexture& texture, std::span<const Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: a quad starting at 10 gives 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    CloseBatch(texture, firstIndex);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::CloseBatch(const SharedTexture& texture, std::size_t firstIndex) {
    if (indices.size() == firstIndex) return;
    // Only the last batch may grow, since joining an earlier one would change the blending order.
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<std::uint32_t>(firstIndex)});
    }
    batches.back().indexCount += static_cast<std::uint32_t>(indices.size() - firstIndex);
}

}  // namespace ll
