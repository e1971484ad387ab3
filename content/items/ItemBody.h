#pragma once

#include "content/items/Items.h"
#include "content/kit/Model.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace ll {
class BoxCollider;
class PickableObject;
}  // namespace ll

namespace ll::items {

/// A model as it appears in the game, made once: `static const Look look(models::Watch());`
struct Look {
    explicit Look(const kit::Model& model);

    SharedMesh mesh;
    /// Coarser copies for a thing seen lying a few paces off, or in the van from the road.
    std::vector<MeshRenderer::StandIn> standIns;
    /// Cast in its place: a shadow does not show the small parts.
    SharedMesh shadow;
    Bounds bounds;
};

/// Shows the model, with its coarser copies and its shadow.
MeshRenderer& AddLook(Object& root, const Look& look);

/// Shows the model, outlines it when it is looked at and gives it a box that is easy to aim at.
BoxCollider& AddProp(Object& root, const Look& look);

/// The same for something to carry, which gets an empty `lyingMarker` too. It lies still until it is first let go of.
BoxCollider& AddItemBody(PickableObject& item, const CarriedKind& kind);

}  // namespace ll::items
