/*
 * Puts materials on the projectors of a car's decal and neon parts. Both share two helpers:
 * Project finds and remembers a projector at or below the part and changes its material, while
 * SetUp gives stock values to one on the part itself.
 */
#include "vehicle/extras/customization/ProjectorParts.h"

#include "platform/render/DecalProjector.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

constexpr float kDrawDistance = 500;  // m

void Project(Ref<DecalProjector>& projector, const Object& part, SharedMaterial material) {
    // A projector assigned beforehand wins over the search. If none is found, the material is
    // dropped.
    if (!projector) projector = part.GetInChildren<DecalProjector>();
    if (projector) projector->material = std::move(material);
}

void SetUp(DecalProjector* projector, const SharedMaterial& stock) {
    if (!projector) return;
    projector->pivot = {};
    projector->drawDistance = kDrawDistance;
    // A material with "Default" in its name counts as not chosen yet; another one is kept.
    if (!projector->material || projector->material->name.find("Default") != std::string::npos)
        projector->material = stock;
}

}  // namespace

void VEXO_VehicleUpgrade_Decal::SetDecal(SharedMaterial material) {
    Project(decalRenderer, Owner(), std::move(material));
}

void VEXO_VehicleUpgrade_Decal::SetUpProjector() {
    SetUp(Owner().Get<DecalProjector>(), VEXOSettings().defaultDecalMaterial);
}

void VEXO_VehicleUpgrade_Neon::SetNeonMaterial(SharedMaterial material) {
    Project(neonRenderer, Owner(), std::move(material));
}

void VEXO_VehicleUpgrade_Neon::SetUpProjector() {
    SetUp(Owner().Get<DecalProjector>(), VEXOSettings().defaultNeonMaterial);
}

}  // namespace ll
