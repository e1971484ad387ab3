/*
 * Switches off parts of a car as the active main camera gets farther away. The parts are collected
 * from the car once, at creation. Each frame the level is worked out from the distance, or held by
 * one of two flags, and the parts are switched when it differs from the last frame's.
 */
#include "vehicle/feedback/effects/VEXO_Lod.h"

#include "platform/render/Camera.h"
#include "vehicle/chassis/VEXO_AeroDynamics.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/effects/VEXO_Particles.h"
#include "vehicle/feedback/effects/VEXO_WheelBlur.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"

namespace ll {
namespace {

/// Where levels 1, 2 and 3 begin, m, before the factor.
constexpr std::array<float, 3> kLevelDistances{50, 60, 75};
constexpr int kFarthestLevel = kLevelDistances.size();
// This is also the level that `forceToLatestLevel` holds; level 3 switches off nothing more.
constexpr int kSilentLevel = 2;

void Switch(Component* part, bool on) {
    if (part) part->SetEnabled(on);
}

}  // namespace

float VEXO_Lod::LODFactor() const {
    // The default of 0.8 gives 0.7 / 0.9 + 0.5, about 1.28, so level 1 begins near 64 m instead of
    // 50.
    return InverseLerp(0.1f, 1, lodFactor) + 0.5f;
}

int VEXO_Lod::GetLODLevel() {
    const Camera* camera = VEXOSceneManager().activeMainCamera;
    if (!camera) return 0;
    const float distance = Distance(Owner().Position(), camera->Owner().Position());
    // The count of distances reached is the level: at a factor of 1, 70 m passes 50 and 60 and
    // gives 2.
    return static_cast<int>(
        std::ranges::count_if(kLevelDistances, [&](float from) { return distance >= from * LODFactor(); }));
}

void VEXO_Lod::LODLevelChanged() {
    if (currentLODLevel < 0 || currentLODLevel > kFarthestLevel) return;
    const bool detailed = currentLODLevel == 0;
    for (VEXO_WheelCollider* wheel : wheelColliders) {
        if (wheel) wheel->alignWheels = wheel->drawSkid = detailed;
    }
    Switch(lights, detailed);
    Switch(audios, currentLODLevel < kSilentLevel);
    Switch(aeroDynamics, detailed);
    Switch(stability, detailed);
    Switch(damage, detailed);
    Switch(particles, detailed);
    Switch(wheelBlur, detailed);
}

void VEXO_Lod::Reload() {
    currentLODLevel = currentLODLevel_Old = 0;
    LODLevelChanged();
}

void VEXO_Lod::OnCreate() {
    VEXO_Component::OnCreate();
    currentLODLevel = currentLODLevel_Old = 0;
    VEXO_CarController* car = CarController();
    if (!car) return;
    wheelColliders = car->AllWheelColliders();
    lights = car->Lights();
    audios = car->Audio();
    aeroDynamics = car->AeroDynamics();
    stability = car->Stability();
    damage = car->Damage();
    particles = car->Particles();
    if (VEXO_OtherAddons* addons = car->OtherAddonsManager()) wheelBlur = addons->WheelBlur();
}

void VEXO_Lod::OnFrame() {
    currentLODLevel = forceToFirstLevel ? 0 : forceToLatestLevel ? kSilentLevel : GetLODLevel();
    // A held level is applied again each frame, which undoes a switch made elsewhere in the
    // meantime. If both flags are set, the first level wins.
    if (forceToFirstLevel || forceToLatestLevel || currentLODLevel != currentLODLevel_Old) LODLevelChanged();
    currentLODLevel_Old = currentLODLevel;
}

void VEXO_Lod::TakeSlot(VEXO_CarController& car) {
    car.LOD.Set(this);
}

}  // namespace ll
