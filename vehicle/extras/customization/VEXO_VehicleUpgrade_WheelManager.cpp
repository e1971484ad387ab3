/*
 * Swaps a car's visible wheels for copies of a listed template, and puts its own back. For an
 * index that has a wheel, UpdateWheel and Initialize lead to ChangeWheels, which hides the car's
 * own visuals, adds a copy under each wheel model and resizes the collider. instantiatedWheels and
 * builtRadii hold what Restore needs to undo this.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_WheelManager.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_ChangableWheels.h"
#include "vehicle/core/VEXO_GetBounds.h"

namespace ll {
namespace {

/// Null outside the list.
const Template<>* ChangableWheel(int index) {
    const VEXO_ChangableWheels* list = VEXO_Component::VEXOChangableWheels();
    return list && index >= 0 && index < std::ssize(list->wheels) ? &list->wheels[index].wheel : nullptr;
}

void SetActiveBelow(const Object& parent, bool active) {
    // The parent itself is left alone, so a copy placed under it later can still show.
    for (Object* child : parent.Children()) {
        child->SetActive(active);
        SetActiveBelow(*child, active);
    }
}

/// A flat tyre stays flat, and has this radius once it is pumped up.
void SetInflatedRadius(VEXO_WheelCollider& wheel, float radius) {
    wheel.defRadius = radius;
    // With a radius of 0.4 and a multiplier of 0.8, a flat tyre gets 0.32 while defRadius keeps
    // 0.4.
    wheel.GetWheelCollider().radius = wheel.deflated ? radius * wheel.deflatedRadiusMultiplier : radius;
}

}  // namespace

void VEXO_VehicleUpgrade_WheelManager::UpdateWheel(int index) {
    if (Choose(index)) Commit();
}

Object* VEXO_VehicleUpgrade_WheelManager::DefaultWheelObj() {
    if (defaultWheelObj || !CarController()) return defaultWheelObj;
    const auto* first = CarController()->Owner().GetInChildren<VEXO_WheelCollider>();
    if (!first || !first->wheelModel) return nullptr;
    defaultWheelObj = CloneVisuals(*first->wheelModel, &Owner());
    defaultWheelObj->SetLocalPose({}, {});
    defaultWheelObj->SetLocalScale(Vec3(1));
    defaultWheelObj->SetActive(false);
    return defaultWheelObj;
}

void VEXO_VehicleUpgrade_WheelManager::ChangeWheels(const Template<>& wheel, bool applyRadius) {
    VEXO_CarController* car = CarController();
    // These checks come before the cleanup, so a refused template leaves the present wheels on the
    // car.
    if (!wheel || !wheel.Prototype().IsActiveSelf() || !car || car->AllWheelColliders().empty()) return;
    CleanupInstantiatedWheels();
    for (VEXO_WheelCollider* part : car->AllWheelColliders()) {
        if (!part || !part->wheelModel) continue;
        // Has to come before the copy is made, or the copy would be hidden with the rest.
        SetActiveBelow(*part->wheelModel, false);
        Object& copy = wheel.InstantiateUnder(*part->wheelModel);
        instantiatedWheels.emplace_back(copy);
        // Wheels at positive x are on the right, so the left-hand template is mirrored: a scale of
        // (1, 1, 1) becomes (-1, 1, 1).
        if (part->Owner().LocalPosition().x > 0) copy.SetLocalScale(copy.LocalScale() * Vec3{-1, 1, 1});
        if (applyRadius) Resize(*part, VEXO_GetBounds::MaxBoundsExtent(wheel.Prototype()));
    }
}

void VEXO_VehicleUpgrade_WheelManager::CleanupInstantiatedWheels() {
    for (Object* copy : instantiatedWheels) {
        if (copy) copy->DestroyNow();
    }
    instantiatedWheels.clear();
}

void VEXO_VehicleUpgrade_WheelManager::Initialize() {
    if (Object* spare = DefaultWheelObj()) spare->SetActive(false);
    defaultWheelIndex = kNoChoice;
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    wheelIndex = loadout->wheel;
    const Template<>* wheel = ChangableWheel(wheelIndex);
    // An index with no wheel isn't logged here, unlike in Choose. Restore also sets wheelIndex
    // back to the default.
    wheel ? ChangeWheels(*wheel, true) : Restore();
}

void VEXO_VehicleUpgrade_WheelManager::Restore() {
    wheelIndex = defaultWheelIndex;
    CleanupInstantiatedWheels();
    for (const auto& [wheel, radius] : builtRadii) {
        if (wheel) SetInflatedRadius(*wheel, radius);
    }
    // Emptied only after the radii are put back; the next Resize then records them afresh.
    builtRadii.clear();
    if (!CarController()) return;
    for (const VEXO_WheelCollider* part : CarController()->AllWheelColliders()) {
        if (part && part->wheelModel) SetActiveBelow(*part->wheelModel, true);
    }
}

void VEXO_VehicleUpgrade_WheelManager::OnDestroy() {
    CleanupInstantiatedWheels();
    if (defaultWheelObj) defaultWheelObj->DestroyNow();
}

bool VEXO_VehicleUpgrade_WheelManager::Choose(int index) {
    wheelIndex = index;
    const Template<>* wheel = ChangableWheel(index);
    if (!wheel) {
        if (index != kNoChoice) Log::Error("VEXO_ChangableWheels doesn't have wheelIndex {}", index);
        // Replaces the index stored above with the default one, so that is what wheelIndex holds
        // when UpdateWheel commits.
        Restore();
        return true;
    }
    if (!*wheel) {
        Log::Error("VEXO_ChangableWheels wheel at index {} is null", index);
        return false;
    }
    ChangeWheels(*wheel, true);
    return true;
}

void VEXO_VehicleUpgrade_WheelManager::Resize(VEXO_WheelCollider& wheel, float radius) {
    if (std::ranges::none_of(builtRadii, [&](const BuiltRadius& built) { return built.wheel == &wheel; })) {
        // Recorded once per wheel, before its first resize, so a second change of wheels doesn't
        // take the first one's radius for the built one. The collider of a flat tyre holds the
        // reduced radius, so defRadius is used for it.
        builtRadii.push_back({wheel, wheel.deflated ? wheel.defRadius : wheel.GetWheelCollider().radius});
    }
    SetInflatedRadius(wheel, radius);
}

}  // namespace ll
