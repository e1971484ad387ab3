/*
 * Holds the mesh and materials that an object shows, shared until a caller asks for a copy of its
 * own. `mesh` and each slot's `material` are what is shown; `ownMesh` and `own` point to the same
 * thing once it is private, which lets it be edited. Bounds are cached by mesh revision, and
 * CloneVisuals rebuilds a tree using CopyFrom.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Object.h"

namespace ll {
namespace {

void CopyVisuals(const Object& source, Object& copy) {
    copy.SetLocalPose(source.LocalPosition(), source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    copy.SetLayer(source.GetLayer());
    copy.SetActive(source.IsActiveSelf());
    for (const Component* component : source.Components()) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component)) {
            copy.Add<MeshRenderer>().CopyFrom(*renderer);
        }
    }
    for (const Object* child : source.Children()) CopyVisuals(*child, copy.AddChild(child->Name()));
}

}  // namespace

MeshRenderer::MeshRenderer(SharedMesh shown, SharedMaterial material) : mesh(std::move(shown)) {
    SetMaterial(std::move(material));
}

void MeshRenderer::SetMesh(SharedMesh shown) {
    // Passing the renderer's own mesh back in keeps it editable; another mesh ends that ownership.
    if (shown != ownMesh) ownMesh.reset();
    if (shown != mesh) standIns.clear();
    mesh = std::move(shown);
}

Mesh& MeshRenderer::OwnMesh() {
    if (!ownMesh) {
        // They were made from the shape that is about to change.
        standIns.clear();
        mesh = ownMesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        // The copy carries the source's revision, so it needs a new one before the two shapes
        // part.
        ownMesh->MarkChanged();
    }
    return *ownMesh;
}

void MeshRenderer::SetMaterial(SharedMaterial material, int slot) {
    // Slots skipped over get the default material: with one slot, setting slot 3 also fills 1 and
    // 2.
    if (slot >= MaterialCount()) slots.resize(slot + 1, {Material::Default()});
    if (!material) material = Material::Default();
    // Setting the material already shown leaves the slot alone and keeps its own copy. A different
    // one replaces the whole slot, which drops `own`.
    if (material != slots.at(slot).material) slots[slot] = {std::move(material)};
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial(int slot) {
    Slot& entry = slots.at(slot);
    if (!entry.own) entry.material = entry.own = std::make_shared<Material>(*entry.material);
    return entry.own;
}

const Bounds& MeshRenderer::LocalBounds() const {
    // Revision 0 stands for no mesh. An edit without MarkChanged leaves the old bounds in use.
    const std::uint64_t revision = mesh ? mesh->revision : 0;
    if (revision != boundsRevision) {
        bounds = mesh ? mesh->ComputeBounds() : Bounds{};
        boundsRevision = revision;
    }
    return bounds;
}

WorldBounds MeshRenderer::GetWorldBounds() const {
    if (LocalBounds().IsEmpty()) return {};
    return ToWorld(LocalBounds(), Owner().Position(), Owner().Rotation(), Owner().Scale());
}

void MeshRenderer::CopyFrom(const MeshRenderer& other) {
    castsShadows = other.castsShadows;
    drawDistance = other.drawDistance;
    standIns = other.standIns;
    shadowMesh = other.shadowMesh;
    SetEnabled(other.IsEnabled());
    SetMesh(other.mesh);
    // SetMesh has just made both renderers point at the other's private mesh; this copies it, so
    // that editing one leaves the other alone.
    if (other.ownMesh) OwnMesh();
    slots.clear();
    for (int slot = 0; slot < other.MaterialCount(); ++slot) {
        SetMaterial(other.GetMaterial(slot), slot);
        // Likewise parts this slot from the other's private material.
        if (other.slots[slot].own) OwnMaterial(slot);
    }
}

WorldBounds RendererBounds(const Object& root) {
    WorldBounds bounds;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        bounds.Encapsulate(renderer->GetWorldBounds());
    }
    return bounds;
}

Object& CloneVisuals(const Object& source, Object* parent) {
    // Parented last, for the new parent may itself lie within the source.
    Object& copy = Object::Create(source.Name());
    CopyVisuals(source, copy);
    if (parent) copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

}  // namespace ll
