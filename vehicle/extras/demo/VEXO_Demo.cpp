/*
 * Replaces the player's car with the selected demo vehicle. Spawn first reads the old car's pose
 * and motion, then removes it, spawns the new one slightly higher and hands the motion over. The
 * selection is checked before anything is touched.
 */
#include "vehicle/extras/demo/VEXO_Demo.h"

#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/demo/VEXO_DemoVehicles.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

constexpr float kDropHeight = 0.5f;
constexpr float kNoLengthSquared = 1e-10f;

}  // namespace

void VEXO_Demo::Spawn() {
    const VEXO_DemoVehicles* demoCars = VEXO_DemoVehicles::Instance();
    if (!demoCars || selectedVehicleIndex < 0 || selectedVehicleIndex >= std::ssize(demoCars->vehicles)) {
        return Log::Error("There is no demo vehicle {} to spawn.", selectedVehicleIndex);
    }
    VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera;
    if (camera) camera->cameraMode = cameraMode;

    VEXO_CarController* old = VEXOSceneManager().activePlayerVehicle;
    Point position = old ? old->Owner().Position() : Point{};
    Quat rotation = old ? old->Owner().Rotation() : Quat{};
    const Vec3 velocity = old ? old->Rigid()->Velocity() : Vec3{};
    const Vec3 angularVelocity = old ? old->Rigid()->AngularVelocity() : Vec3{};
    // A position at the origin counts as no position, which covers the case of no old car; the
    // camera's pose is used instead. The limit is on the squared length, so 1e-10 means a distance
    // of 1e-5.
    if (camera && LengthSquared(position.ToVec3()) < kNoLengthSquared) {
        position = camera->Owner().Position();
        rotation = camera->Owner().Rotation();
    }
    if (old) {
        VEXO::DeRegisterPlayerVehicle();
        // At once, or this frame's physics steps would find the two cars inside each other.
        old->Owner().SetActive(false);
        old->Owner().Destroy();
    }

    // Leaves only the turn about the vertical axis, so a car standing on a slope is replaced by a
    // level one facing much the same way.
    rotation.x = rotation.z = 0;
    VEXO_CarController* car = VEXO::SpawnVEXO(demoCars->vehicles[selectedVehicleIndex], position + kUp * kDropHeight,
                                              rotation, true, true, true);
    // Applies to the spin as well: if the old car was hardly moving, or there was none, neither
    // velocity is handed over.
    if (!car || LengthSquared(velocity) < kNoLengthSquared) return;
    car->Rigid()->SetVelocity(velocity);
    car->Rigid()->SetAngularVelocity(angularVelocity);
}

void VEXO_Demo::RestartScene() {
    Scenes::Load(Scenes::CurrentIndex());
}

void VEXO_Demo::Quit() {
    World::Current().RequestQuit();
}

}  // namespace ll
