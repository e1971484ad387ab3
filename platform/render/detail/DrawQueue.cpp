#include "platform/render/detail/DrawQueue.h"

#include <tuple>

#include "platform/render/MeshRenderer.h"

namespace ll::render {
namespace {

constexpr float kFaintestAlpha = 0.004f;

bool IsInvisible(const Material& material) {
    return material.blend != Blend::Opaque && material.color.a * material.blurIntensity.value_or(1) < kFaintestAlpha;
}

/// Lengthens the last item when the new one carries straight on from it. Items before `firstOwn` are another
/// renderer's.
void Append(std::vector<DrawItem>& items, std::size_t firstOwn, const DrawItem& item) {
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

void DrawQueue::Fill(const View& view, const Frustum& shadowed, std::span<const Lamp> lamps, GpuCache& cache) {
    opaque.clear();
    transparent.clear();
    shadowCasters.clear();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->LocalBounds().IsEmpty() || !view.Shows(renderer->Owner())) continue;
        const Mat4 pose = view.PoseOf(renderer->Owner());
        const Box whole = Box::Around(renderer->LocalBounds()).Transformed(pose);
        if (whole.DistanceTo({}) > renderer->drawDistance) continue;
        const bool held = view.Holds(renderer->Owner());
        const bool inSight = held || view.frustum.Touches(whole);
        const bool casts = renderer->castsShadows && !held && shadowed.Touches(whole);
        if (!inSight && !casts) continue;

        DrawItem item{.mesh = &cache.Of(renderer->GetMesh()), .pose = pose, .held = held};
        const std::size_t firstOpaque = opaque.size(), firstTransparent = transparent.size();
        const std::size_t firstCaster = shadowCasters.size();
        for (const GpuMesh::Cluster& cluster : item.mesh->Clusters()) {
            const Box box = cluster.box.Transformed(pose);
            item.material = renderer->GetMaterial(std::min(cluster.slot, renderer->MaterialCount() - 1)).get();
            item.distance = box.DistanceTo({});
            if (item.distance > renderer->drawDistance || IsInvisible(*item.material)) continue;
            item.firstIndex = cluster.firstIndex;
            item.indexCount = cluster.indexCount;
            item.lamps = 0;

            const bool isOpaque = item.material->blend == Blend::Opaque;
            if (casts && isOpaque && shadowed.Touches(box)) Append(shadowCasters, firstCaster, item);
            if (!held && !view.frustum.Touches(box)) continue;
            item.lamps = LampsReaching(lamps, box);
            isOpaque ? Append(opaque, firstOpaque, item) : Append(transparent, firstTransparent, item);
        }
    }
    Sort();
}

void DrawQueue::Sort() {
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& item) { return std::tuple(!item.held, item.distance); });
    std::ranges::stable_sort(transparent, {}, [](const DrawItem& item) {
        return std::tuple(item.held, !item.material->onSurface, -item.distance);
    });
}

}  // namespace ll::render
