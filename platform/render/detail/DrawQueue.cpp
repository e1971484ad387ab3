/*
 * Turns the scene's mesh renderers into the sorted lists of triangle runs that a frame draws. Fill
 * clears the lists, drops renderers that are out of reach, out of view or hidden, picks a mesh to
 * suit the distance and hands it on to AddClusters and, for a separate shadow mesh, to AddCasters.
 * Append joins neighbouring runs as they arrive, and Sort comes last, since joining relies on the
 * order of arrival. Items point into the cache and at the materials, so they must be drawn before
 * either is freed.
 */
#include "platform/render/detail/DrawQueue.h"

#include <tuple>

#include "platform/render/MeshRenderer.h"

namespace ll::render {
namespace {

constexpr float kFaintestAlpha = 0.004f;
/// About two milliseconds of uploading.
constexpr std::size_t kUploadTriangles = 10000;
constexpr float kNearestDeferred = 70;  // m

bool IsInvisible(const Material& material) {
    // Opaque surfaces ignore their alpha here. For the others, 0.01 with a blur intensity of 0.3
    // makes 0.003 and is skipped.
    return material.blend != Blend::Opaque && material.color.a * material.blurIntensity.value_or(1) < kFaintestAlpha;
}

/// Past the fog's end a surface that takes all of it shows only the fog's colour, which against the sky low down is a
/// faint outline at most.
bool IsLostInFog(const Material& material, float distance, const View& view) {
    return distance > view.hiddenPast && material.fog >= 1 && material.blend != Blend::Additive;
}

/// The mesh drawn for a renderer whose bounds are `distance` away.
const SharedMesh& ShownAt(const MeshRenderer& renderer, float distance) {
    const SharedMesh* shown = &renderer.GetMesh();
    for (const MeshRenderer::StandIn& standIn : renderer.standIns) {
        if (standIn.mesh && distance > standIn.from) shown = &standIn.mesh;
    }
    return *shown;
}

/// One of the renderer's meshes that has been uploaded already.
const SharedMesh* AnyUploaded(const MeshRenderer& renderer, const GpuCache& cache) {
    if (cache.Holds(renderer.GetMesh())) return &renderer.GetMesh();
    for (const MeshRenderer::StandIn& standIn : renderer.standIns) {
        if (standIn.mesh && cache.Holds(standIn.mesh)) return &standIn.mesh;
    }
    return nullptr;
}

/// Lengthens the last item when the new one carries straight on from it. Items before `firstOwn` are another
/// renderer's.
void Append(std::vector<DrawItem>& items, std::size_t firstOwn, const DrawItem& item) {
    // Pose and mesh are not compared, which is right only among one renderer's items. A run of 300
    // indices from 0 followed by 120 from 300 becomes one of 420, at the nearer of the two
    // distances.
    if (items.size() > firstOwn) {
        DrawItem& last = items.back();
        if (last.firstIndex + last.indexCount == item.firstIndex && last.material == item.material &&
            last.lamps == item.lamps) {
            last.indexCount += item.indexCount;
            last.distance = std::min(last.distance, item.distance);
            return;
        }
    }
    items.push_back(item);
}

}  // namespace

void DrawQueue::Fill(const View& view, const Occlusion& hidden, const ShadowReach& shadowed,
                     std::span<const Lamp> lamps, GpuCache& cache, bool pacesUploads) {
    opaque.clear();
    transparent.clear();
    shadowCasters.clear();
    std::size_t trianglesUploaded = 0;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->LocalBounds().IsEmpty() || !view.Shows(renderer->Owner())) continue;
        const Mat4 pose = view.PoseOf(renderer->Owner());
        const Box whole = Box::Around(renderer->LocalBounds()).Transformed(pose);
        const float distance = whole.DistanceTo({});
        if (distance > renderer->drawDistance) continue;
        const bool held = view.Holds(renderer->Owner());
        const bool casts = renderer->castsShadows && !held && shadowed.Casts(whole, view.frustum);
        // A caster goes on even when it is out of view or hidden, because its shadow may still be
        // seen. AddClusters then tests each cluster for the picture.
        if (!held && !casts && (!view.frustum.Touches(whole) || hidden.Hides(whole))) continue;

        const SharedMesh* mesh = &ShownAt(*renderer, distance);
        if (pacesUploads && distance > kNearestDeferred && !cache.Holds(*mesh)) {
            // Tested before adding, so even a mesh larger than the budget gets its turn: after
            // 9,000 triangles one of 8,000 still uploads, and the next has to wait.
            if (trianglesUploaded <= kUploadTriangles) {
                trianglesUploaded += (*mesh)->TriangleCount();
            } else if (const SharedMesh* uploaded = AnyUploaded(*renderer, cache)) {
                mesh = uploaded;  // until its own turn comes
            } else {
                continue;
            }
        }
        // With a shadow mesh, AddClusters is given no reach and so adds no casters of its own.
        const bool castsOwnShape = casts && !renderer->shadowMesh;
        AddClusters(*renderer, {.mesh = &cache.Of(*mesh), .pose = pose, .held = held}, view, hidden,
                    castsOwnShape ? &shadowed : nullptr, lamps);
        if (casts && !castsOwnShape)
            AddCasters(*renderer, {.mesh = &cache.Of(renderer->shadowMesh), .pose = pose}, view, shadowed);
    }
    Sort();
}

void DrawQueue::AddClusters(const MeshRenderer& renderer, DrawItem item, const View& view, const Occlusion& hidden,
                            const ShadowReach* shadowed, std::span<const Lamp> lamps) {
    const std::size_t firstOpaque = opaque.size();
    const std::size_t firstTransparent = transparent.size();
    const std::size_t firstCaster = shadowCasters.size();
    for (const GpuMesh::Cluster& cluster : item.mesh->Clusters()) {
        const Box box = cluster.box.Transformed(item.pose);
        // Slots past the last material share it: slot 3 of a renderer with two materials takes
        // material 1.
        item.material = renderer.GetMaterial(std::min(cluster.slot, renderer.MaterialCount() - 1)).get();
        item.distance = box.DistanceTo({});
        if (item.distance > renderer.drawDistance || IsInvisible(*item.material)) continue;
        item.firstIndex = cluster.firstIndex;
        item.indexCount = cluster.indexCount;
        // The item is reused, so this clears the previous cluster's lamps. It also lets
        // neighbouring casters join whatever lamps reach them.
        item.lamps = 0;

        const bool isOpaque = item.material->blend == Blend::Opaque;
        // Comes before the tests for the picture, since a cluster that they leave out can still
        // throw a shadow into it.
        if (shadowed && isOpaque && shadowed->Casts(box, view.frustum)) Append(shadowCasters, firstCaster, item);
        if (!item.held &&
            (!view.frustum.Touches(box) || IsLostInFog(*item.material, item.distance, view) || hidden.Hides(box)))
            continue;
        item.lamps = LampsReaching(lamps, box);
        isOpaque ? Append(opaque, firstOpaque, item) : Append(transparent, firstTransparent, item);
    }
}

void DrawQueue::AddCasters(const MeshRenderer& renderer, DrawItem item, const View& view, const ShadowReach& shadowed) {
    const std::size_t firstCaster = shadowCasters.size();
    item.material = renderer.GetMaterial().get();
    if (item.material->blend != Blend::Opaque) return;
    for (const GpuMesh::Cluster& cluster : item.mesh->Clusters()) {
        const Box box = cluster.box.Transformed(item.pose);
        item.distance = box.DistanceTo({});
        if (item.distance > renderer.drawDistance || !shadowed.Casts(box, view.frustum)) continue;
        item.firstIndex = cluster.firstIndex;
        item.indexCount = cluster.indexCount;
        Append(shadowCasters, firstCaster, item);
    }
}

void DrawQueue::Sort() {
    // False sorts before true, so held items, which lie in front of the world, come first, and
    // then the nearest.
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& item) { return std::tuple(!item.held, item.distance); });
    // Blending needs the reverse: the world before what is held, marks before the rest, and -30
    // before -5, so that the farther is drawn first.
    std::ranges::stable_sort(transparent, {}, [](const DrawItem& item) {
        return std::tuple(item.held, !item.material->onSurface, -item.distance);
    });
}

}  // namespace ll::render
