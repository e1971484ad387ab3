#include "content/items/ItemBody.h"

#include <algorithm>

#include "content/kit/Meshes.h"
#include "content/kit/Solids.h"
#include "content/sounds/SoundRigs.h"
#include "content/sounds/WorldSounds.h"
#include "game/player/items/PickableObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll::items {

namespace {

const Vec3 kSmallestTarget{0.2f, 0.12f, 0.2f};
constexpr float kHeavy = 2.5f;  // kg

/// For a thing seen lying a few paces off, or in the van from the road; m from its bounds.
constexpr kit::Distant kDistant[] = {{4, 0.02f}, {12, 0.05f}};
/// About a shadow texel on the ground next to the van, m; but a small thing keeps its shape in its shadow.
constexpr float kShadowCell = 0.05f;
constexpr float kShadowCellsAcross = 8;

float ShadowCell(const kit::Model& model) {
    const Vec3 size = model.GetBounds().Size();
    return std::min(kShadowCell, std::max({size.x, size.y, size.z}) / kShadowCellsAcross);
}

}  // namespace

Look::Look(const kit::Model& model)
    : mesh(kit::ToMesh(model)),
      standIns(kit::StandInsOf(model, kDistant)),
      shadow(kit::ToShadowMesh({model}, ShadowCell(model))),
      bounds(model.GetBounds()) {}

MeshRenderer& AddLook(Object& root, const Look& look) {
    MeshRenderer& renderer = kit::AddModel(root, look.mesh);
    renderer.standIns = look.standIns;
    renderer.shadowMesh = look.shadow;
    return renderer;
}

BoxCollider& AddProp(Object& root, const Look& look) {
    AddLook(root, look);
    root.Add<Outline>();

    Bounds box = look.bounds;
    box.Encapsulate(Bounds::Around(kUp * kSmallestTarget.y / 2.0f, kSmallestTarget));
    return kit::AddBoxCollider(root, box);
}

BoxCollider& AddItemBody(PickableObject& item, const CarriedKind& kind) {
    Object& root = item.Owner();
    item.objectData = &kind.data;
    item.lyingMarker = root.AddChild("Marker");
    static const VEXO_Settings names;
    item.passedWhileFrozen =
        LayerMask::Of({names.VEXOLayer, names.VEXOWheelColliderLayer, names.VEXODetachablePartLayer});

    auto& body = root.Add<RigidBody>().SetMass(kind.mass).SetKinematic(true);
    body.angularDamping = 1.5f;
    body.interpolate = true;
    sounds::AddPositionalSource(root, kind.mass >= kHeavy ? sounds::ItemClank() : sounds::ItemThud(), 3, 30);
    return AddProp(root, *kind.look);
}

}  // namespace ll::items
