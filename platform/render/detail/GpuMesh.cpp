/*
 * Turns a mesh into two sets of GPU buffers, one with whole vertices for shading and one with bare
 * positions for depth passes. Upload has the cluster builder reorder the triangles, then welds the
 * result by position and fills both sets. Welding keeps the order of the indices, so one
 * firstIndex and indexCount name the same triangles in Draw and in DrawDepth. Each set has its own
 * vertex array, which must be bound before its index buffer is filled or drawn.
 */
#include "platform/render/detail/GpuMesh.h"

#include <bit>
#include <cstddef>

namespace ll::render {
namespace {

/// A software driver spends far more on a triangle outside the view than on a draw, so clusters are small: in the
/// town, clusters of 48 triangles draw a tenth fewer than clusters of 256, and take 1.4 ms off the frame.
constexpr std::size_t kClusterTriangles = 48;
/// Cutting up something this small, m, would cull nothing.
constexpr float kSmallestCluster = 3;

// Goes to the vertex buffer byte for byte. The GpuMesh constructor takes stride and offsets from
// here, but states component counts and types itself, so a changed field needs a change there too.
struct Vertex {
    Vec3 position;
    VertexNormal normal;
    alignas(4) VertexColor color;
    Vec2 uv;
};

struct Triangle {
    std::uint32_t corners[3];
    Vec3 center;
};

// Lists shorter than the positions are filled up: the normal becomes kUp, the colour white and the
// uv zero.
Vertex PackVertex(const Mesh& mesh, std::size_t i) {
    return {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : kUp,
            i < mesh.colors.size() ? mesh.colors[i] : kWhite, i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}};
}

/// Lays a mesh out cluster by cluster, with its vertices in the order they are first used.
class ClusterBuilder {
public:
    ClusterBuilder(const Mesh& source, bool mayCut)
        : mesh(source), cuts(mayCut), places(source.positions.size(), kNone) {
        vertices.reserve(mesh.positions.size());
        indices.reserve(mesh.indices.size());
        std::size_t begin = 0;
        // Runs once more than there are slotStarts, as slot 0 has no entry: starts of 30 and 60 in
        // 90 indices give slots 0, 1 and 2 with ten triangles each.
        for (std::size_t slot = 0; slot <= mesh.slotStarts.size(); ++slot) {
            const std::size_t end = slot < mesh.slotStarts.size() ? mesh.slotStarts[slot] : mesh.indices.size();
            std::vector<Triangle> triangles = TrianglesIn(begin, std::min(end, mesh.indices.size()));
            if (!triangles.empty()) Divide(triangles, static_cast<int>(slot));
            begin = end;
        }
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GpuMesh::Cluster> clusters;

private:
    static constexpr std::uint32_t kNone = ~0u;

    std::vector<Triangle> TrianglesIn(std::size_t begin, std::size_t end) const {
        std::vector<Triangle> triangles;
        // One or two indices left over at the end make no triangle and are dropped. The checked
        // at() throws on an index past the positions, so AddCluster can look the same corners up
        // unchecked.
        for (std::size_t i = begin; i + 2 < end; i += 3) {
            const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            triangles.push_back(
                {{a, b, c}, (mesh.positions.at(a) + mesh.positions.at(b) + mesh.positions.at(c)) / 3.0f});
        }
        return triangles;
    }

    // Halves the box around the triangles' centres along its longest axis until a part has at most
    // 48 triangles or its centres span less than 3 m. A dense part can thus stay larger than 48.
    void Divide(std::span<Triangle> triangles, int slot) {
        if (!cuts || triangles.size() <= kClusterTriangles) return AddCluster(triangles, slot);
        Bounds centers;
        for (const Triangle& triangle : triangles) centers.Encapsulate(triangle.center);
        const Vec3 size = centers.Size();
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        if (size[axis] < kSmallestCluster) return AddCluster(triangles, slot);

        // The middle of the space, not of the count: centres from 0 to 10 part at 5, however many
        // lie on each side. As the span is at least kSmallestCluster here, both sides get a
        // triangle and the recursion ends.
        const float middle = centers.Center()[axis];
        const auto isBefore = [=](const Triangle& triangle) { return triangle.center[axis] < middle; };
        const auto second = std::stable_partition(triangles.begin(), triangles.end(), isBefore);
        Divide({triangles.begin(), second}, slot);
        Divide({second, triangles.end()}, slot);
    }

    void AddCluster(std::span<const Triangle> triangles, int slot) {
        const auto firstIndex = static_cast<std::uint32_t>(indices.size());
        Bounds bounds;
        for (const Triangle& triangle : triangles) {
            for (const std::uint32_t corner : triangle.corners) {
                // The table of places serves the whole mesh, so a vertex that several clusters or
                // slots use is still stored once.
                if (places[corner] == kNone) {
                    places[corner] = static_cast<std::uint32_t>(vertices.size());
                    vertices.push_back(PackVertex(mesh, corner));
                }
                indices.push_back(places[corner]);
                // The box takes in the corners, not the centres that steered the cut, so boxes of
                // neighbouring clusters may overlap.
                bounds.Encapsulate(mesh.positions[corner]);
            }
        }
        clusters.push_back({firstIndex, static_cast<std::uint32_t>(3 * triangles.size()), slot, Box::Around(bounds)});
    }

    const Mesh& mesh;
    bool cuts;
    std::vector<std::uint32_t> places;
};

/// The places of `vertices` once each, and `indices` turned to them, in the same order.
struct Welded {
    Welded(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
        // An open table, as this runs on the drawing thread whenever a mesh arrives.
        const std::size_t size = std::bit_ceil(2 * vertices.size() + 1);
        std::vector<std::uint32_t> table(size, kEmpty);
        std::vector<std::uint32_t> placeOf(vertices.size());
        // Each position probes onwards from its hash until it meets its equal or a free slot. The
        // table is more than twice as large as the vertex count, so a free slot is always found. A
        // cube with 24 vertices gets 64 slots and ends with 8 places.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vec3& place = vertices[i].position;
            std::size_t slot = Hash(place) & (size - 1);
            while (table[slot] != kEmpty && places[table[slot]] != place) slot = (slot + 1) & (size - 1);
            if (table[slot] == kEmpty) {
                table[slot] = static_cast<std::uint32_t>(places.size());
                places.push_back(place);
            }
            placeOf[i] = table[slot];
        }
        this->indices.reserve(indices.size());
        for (const std::uint32_t index : indices) this->indices.push_back(placeOf[index]);
    }

    std::vector<Vec3> places;
    std::vector<std::uint32_t> indices;

private:
    static constexpr std::uint32_t kEmpty = ~0u;

    static std::size_t Hash(const Vec3& place) {
        // Adding zero turns -0 into +0. The two compare equal, so they must hash alike or they
        // would not be welded.
        const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value + 0.0f); };
        return (bits(place.x) * 0x9E3779B1u) ^ (bits(place.y) * 0x85EBCA77u) ^ (bits(place.z) * 0xC2B2AE3Du);
    }
};

}  // namespace

GpuMesh::GpuMesh() {
    // A vertex array remembers its index buffer and, for each attribute, the vertex buffer bound
    // when it was described. That is why both buffers are bound before the attributes.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(kNormal, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));

    glBindVertexArray(depthArray);
    glBindBuffer(GL_ARRAY_BUFFER, placeBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, depthIndexBuffer);
    DescribeAttribute(kPosition, 3, GL_FLOAT, sizeof(Vec3), 0);
}

// Replaces all that was there. A bad index throws in the builder, before any buffer or field has
// changed.
void GpuMesh::Upload(const Mesh& mesh) {
    // A mesh that has changed will change again, and is not worth cutting up each time.
    ClusterBuilder built(mesh, !uploadedBefore);
    const GLenum usage = uploadedBefore ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vertexArray);
    // Unlike the index buffer, GL_ARRAY_BUFFER does not come back with the vertex array, so it is
    // bound anew for each upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(built.vertices).size_bytes(), built.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(built.indices).size_bytes(), built.indices.data(), usage);

    const Welded welded(built.vertices, built.indices);
    glBindVertexArray(depthArray);
    glBindBuffer(GL_ARRAY_BUFFER, placeBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(welded.places).size_bytes(), welded.places.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(welded.indices).size_bytes(), welded.indices.data(), usage);

    clusters = std::move(built.clusters);
    totalIndices = static_cast<std::uint32_t>(built.indices.size());
    uploadedBefore = true;
}

void GpuMesh::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(vertexArray);
    // With an index buffer bound, the pointer is an offset in bytes: firstIndex 144 becomes 576.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void GpuMesh::DrawDepth(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(depthArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace ll::render
