/*
 * Packs models into meshes: a face gives one normal to its three corners, and nearby faces share a
 * vertex when position, colour and normal all agree. The mesh makers go through Append, which adds
 * to whatever the mesh already holds, and StandInsOf builds its coarser copies with ToMesh. Each
 * material is made at its first call and shared from then on.
 */
#include "content/kit/Meshes.h"

#include "platform/core/Object.h"

namespace ll::kit {

namespace {

/// The two halves of a flat quad share an edge, so looking a few vertices back finds most of what can be shared.
std::uint32_t AddVertex(Mesh& mesh, const Vec3& position, VertexNormal normal, VertexColor color) {
    constexpr std::uint32_t kLookBack = 6;
    const auto count = static_cast<std::uint32_t>(mesh.positions.size());
    // The min keeps the start from wrapping below zero while there are fewer than six vertices.
    for (std::uint32_t i = count - std::min(count, kLookBack); i < count; ++i) {
        if (mesh.positions[i] == position && mesh.colors[i] == color && mesh.normals[i] == normal) {
            return i;
        }
    }
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
    return count;
}

void Append(Mesh& mesh, const Model& model) {
    // An upper bound: one vertex for each index, counting those of slots appended before.
    const std::size_t corners = mesh.indices.size() + model.faces.size() * 3;
    mesh.positions.reserve(corners);
    mesh.normals.reserve(corners);
    mesh.colors.reserve(corners);
    mesh.indices.reserve(corners);
    for (const Face& face : model.faces) {
        const VertexNormal normal = face.Normal();
        if (normal == Vec3{}) continue;
        for (int i = 0; i < 3; ++i) mesh.indices.push_back(AddVertex(mesh, face.corners[i], normal, face.colors[i]));
    }
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.colors.shrink_to_fit();
}

}  // namespace

SharedMesh ToMesh(const Model& model) {
    Mesh mesh;
    Append(mesh, model);
    return Share(std::move(mesh));
}

SharedMesh ToShadowMesh(const std::vector<Model>& parts, float cell) {
    Model shape;
    for (const Model& part : parts) shape += part.Simplified(cell);
    return ToMesh(shape);
}

SharedMesh ToSlottedMesh(const std::vector<Model>& slots) {
    Mesh mesh;
    for (const Model& slot : slots) {
        // The first slot starts at 0 and gets no entry. An empty model after it still gets one,
        // which keeps later slots on their numbers: 10, 0 and 4 faces give starts of 30 and 30.
        if (&slot != &slots.front()) mesh.slotStarts.push_back(static_cast<std::uint32_t>(mesh.indices.size()));
        Append(mesh, slot);
    }
    return Share(std::move(mesh));
}

const SharedMaterial& GlossyMaterial() {
    static const SharedMaterial material = Share(Material{.name = "Glossy", .gloss = 0.45f});
    return material;
}

const SharedMaterial& GlassMaterial() {
    static const SharedMaterial material = Share(Material{
        .name = "Glass", .color = kWhite.WithAlpha(0.2f), .blend = Blend::Alpha, .gloss = 0.8f, .doubleSided = true});
    return material;
}

const SharedMaterial& GlowMaterial() {
    static const SharedMaterial material = Share(Material{.name = "Glow", .lit = false});
    return material;
}

const SharedMaterial& PaintMaterial() {
    static const SharedMaterial material = Share(Material{.name = "Paint", .onSurface = true});
    return material;
}

std::vector<MeshRenderer::StandIn> StandInsOf(const Model& model, std::span<const Distant> distances,
                                              std::span<const Model> sources) {
    constexpr float kWorthSimplifying = 0.85f;
    std::vector<MeshRenderer::StandIn> standIns;
    std::size_t faces = model.faces.size();
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const Distant& distant = distances[i];
        // Made from full detail rather than from the copy before, so the shifts of corners do not
        // add up.
        const Model simpler = (sources.empty() ? model : sources[i]).Simplified(distant.cell);
        // Measured against the last copy kept, not the last one tried: from 1000 faces, results of
        // 900, 700 and 650 keep just the 700, since 900 is not below 850, nor 650 below 595.
        if (simpler.faces.size() >= faces * kWorthSimplifying) continue;
        faces = simpler.faces.size();
        standIns.push_back({.mesh = ToMesh(simpler), .from = distant.from});
    }
    return standIns;
}

MeshRenderer& AddModel(Object& object, SharedMesh mesh, SharedMaterial material) {
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace ll::kit
