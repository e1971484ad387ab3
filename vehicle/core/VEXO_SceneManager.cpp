/*
 * Keeps track of a scene's cars, player, cameras and terrains, largely by listening to
 * VEXO_Events. OnCreate connects the listeners and applies the settings, OnStart launches the
 * terrain cache, the worker probe and a delayed camera check, and OnFrame announces a new player
 * car. The longer RegisterPlayer overloads add steps to the shorter ones, while the Transport
 * overloads narrow down from the player's car, through car and trailer, to the car alone. The
 * result of the worker probe lives in a world service, so it can be read without a registry.
 */
#include "vehicle/core/VEXO_SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/input/VEXO_RebindSaveLoad.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

constexpr float kCameraCheckDelay = 0.5f;
constexpr float kProbeSeconds = 1;

struct WorkerSupport {
    bool supported = false;
};

void SetDownAtRest(RigidBody& body, const Point& position, const Quat& rotation) {
    body.SetPose(position, rotation);
    // Without clearing both velocities the body would carry its old motion on from the new place.
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

VEXO_SceneManager::Terrains CacheEntryFor(Terrain& terrain) {
    const std::shared_ptr<const TerrainData>& data = terrain.terrainData;
    if (!data) return {.terrain = terrain};
    const TerrainCollider* collider = terrain.Owner().Get<TerrainCollider>();
    // The plain pointer to the splat map stays valid because the entry also shares ownership of
    // the data it points into.
    return {.terrain = terrain,
            .mTerrainData = data,
            .terrainCollider = collider ? collider->GetMaterial() : nullptr,
            .alphamapWidth = data->AlphamapWidth(),
            .alphamapHeight = data->AlphamapHeight(),
            .mSplatmapData = &data->Alphamaps(),
            .mNumTextures = static_cast<float>(data->Alphamaps().layers)};
}

}  // namespace

bool VEXO_SceneManager::MultithreadingSupported() {
    return Service<WorkerSupport>().supported;
}

void VEXO_SceneManager::SetMultithreadingSupported(bool supported) {
    Service<WorkerSupport>().supported = supported;
}

void VEXO_SceneManager::RegisterPlayer(VEXO_CarController& playerVehicle) {
    // The change events are not sent here but by the next OnFrame, so of several registrations
    // within a frame only the last is announced.
    activePlayerVehicle = playerVehicle;
    if (activePlayerCamera) activePlayerCamera->SetTarget(&playerVehicle);
}

void VEXO_SceneManager::RegisterPlayer(VEXO_CarController& playerVehicle, bool isControllable) {
    playerVehicle.SetCanControl(isControllable);
    RegisterPlayer(playerVehicle);
}

void VEXO_SceneManager::RegisterPlayer(VEXO_CarController& playerVehicle, bool isControllable, bool engineState) {
    RegisterPlayer(playerVehicle, isControllable);
    playerVehicle.SetEngine(engineState);
}

void VEXO_SceneManager::DeRegisterPlayer() {
    if (activePlayerVehicle) activePlayerVehicle->SetCanControl(false);
    // lastActivePlayerVehicle keeps its value, so registering the same car again sends no change
    // events.
    activePlayerVehicle = nullptr;
    if (activePlayerCamera) activePlayerCamera->RemoveTarget();
}

void VEXO_SceneManager::SetBehavior(int behaviorIndex) {
    VEXOSettings().overrideBehavior = true;
    VEXOSettings().behaviorSelectedIndex = behaviorIndex;
    // The event goes out after both settings are written, so listeners read the new values.
    VEXO_Events::Event_OnBehaviorChanged();
}

void VEXO_SceneManager::SetMobileController(VEXO_Settings::MobileController mobileController) {
    VEXOSettings().mobileController = mobileController;
}

void VEXO_SceneManager::ChangeCamera() {
    if (activePlayerCamera) activePlayerCamera->ChangeCamera();
}

void VEXO_SceneManager::Transport(const Point& position, const Quat& rotation) {
    if (activePlayerVehicle) Transport(*activePlayerVehicle, position, rotation);
}

void VEXO_SceneManager::Transport(VEXO_CarController& vehicle, const Point& position, const Quat& rotation) {
    if (VEXO_TrailerController* trailer = vehicle.ConnectedTrailer()) {
        // The trailer is moved before the car, because its new pose is worked out from the car's
        // old one.
        const RigidBody& car = *vehicle.Rigid();
        RigidBody& towed = trailer->Rigid();
        // This is the turn from the car's old rotation to the new one. Applied to the trailer's
        // offset and rotation, it keeps the two in line: with the car at the origin, the trailer
        // at (0, 0, -5), a target of (100, 0, 0) and a turn that takes z to x, the trailer lands
        // at (95, 0, 0).
        const Quat turn = rotation * Inverse(car.Rotation());
        SetDownAtRest(towed, position + turn * (towed.Position() - car.Position()), turn * towed.Rotation());
    }
    Transport(vehicle, position, rotation, true);
}

void VEXO_SceneManager::Transport(VEXO_CarController& vehicle, const Point& position, const Quat& rotation,
                                  bool resetVelocity) {
    if (resetVelocity) {
        SetDownAtRest(*vehicle.Rigid(), position, rotation);
        for (VEXO_WheelCollider* wheel : vehicle.AllWheelColliders()) {
            // Torque left over from before the move would drive the car away from its resting
            // place.
            if (wheel) wheel->GetWheelCollider().motorTorque = 0;
        }
    } else {
        vehicle.Rigid()->SetPose(position, rotation);
    }
    // The new poses are handed to the physics at once, so queries made before the next step find
    // the car in its new place.
    Physics::SyncTransforms();
}

void VEXO_SceneManager::OnCreate() {
    // Listeners end with their owner, so there is nothing to take back when the registry is destroyed.
    VEXO_Events::OnVEXOCameraSpawned.Add(this, &VEXO_SceneManager::OnCameraSpawned);
    VEXO_Events::OnVEXOUISpawned.Add(this, &VEXO_SceneManager::OnUISpawned);
    VEXO_Events::OnVEXOSpawned.Add(this, &VEXO_SceneManager::OnCarSpawned);
    // AI cars go straight to AddVehicle: they are listed but do not become the player's car.
    VEXO_Events::OnVEXOAISpawned.Add(this, &VEXO_SceneManager::AddVehicle);
    VEXO_Events::OnVEXODestroyed.Add(this, &VEXO_SceneManager::RemoveVehicle);
    VEXO_Events::OnVEXOAIDestroyed.Add(this, &VEXO_SceneManager::RemoveVehicle);
    ApplySettings();
}

void VEXO_SceneManager::OnStart() {
    Run(CacheTerrains());
    Run(ProbeWorkers());
    // The check acts on the camera that OnFrame has stored by then, and does nothing if there is
    // none.
    CallAfter(kCameraCheckDelay, [this] { CheckCamera(); });
}

void VEXO_SceneManager::OnFrame() {
    // Having no player does not count as a change, so deregistering sends nothing from here.
    if (VEXO_CarController* player = activePlayerVehicle; player && player != lastActivePlayerVehicle) {
        VEXO_Events::Event_OnVehicleChanged();
        VEXO_Events::Event_OnVehicleChangedToVehicle(*player);
        lastActivePlayerVehicle = player;
    }
    // In a frame without a main camera the last one is kept.
    if (Camera* camera = Camera::Main()) activeMainCamera = camera;
}

void VEXO_SceneManager::OnDisable() {
    if (VEXOSettings().autoSaveLoadInputRebind) VEXO_RebindSaveLoad::Save();
}

void VEXO_SceneManager::OnCameraSpawned(VEXO_Camera& camera) {
    activePlayerCamera = camera;
}

void VEXO_SceneManager::OnUISpawned(VEXO_UIManager& hud) {
    activePlayerCanvas = hud;
}

void VEXO_SceneManager::OnCarSpawned(VEXO_CarController& car) {
    AddVehicle(car);
    if (registerLastVehicleAsPlayer) RegisterPlayer(car);
}

void VEXO_SceneManager::AddVehicle(VEXO_CarController& car) {
    // A car that is announced twice is listed once.
    if (std::find(allVehicles.begin(), allVehicles.end(), &car) == allVehicles.end()) allVehicles.emplace_back(car);
}

void VEXO_SceneManager::RemoveVehicle(VEXO_CarController& car) {
    std::erase(allVehicles, &car);
}

void VEXO_SceneManager::ApplySettings() {
    const VEXO_Settings& settings = VEXOSettings();
    if (settings.useTelemetry && settings.VEXOTelemetry) settings.VEXOTelemetry.Instantiate();
    if (settings.overrideFixedTimeStep) Time::SetStepSize(settings.fixedTimeStep);
    if (settings.overrideFPS) Time::SetTargetFrameRate(settings.maxFPS);
    if (settings.autoSaveLoadInputRebind) VEXO_RebindSaveLoad::Load();
}

Routine VEXO_SceneManager::CacheTerrains() {
    co_await NextPhysicsStep();
    allTerrains = Terrain::ActiveTerrains();
    co_await NextPhysicsStep();
    // In a scene without terrains terrainsInitialized stays false.
    if (allTerrains.empty()) co_return;

    for (std::size_t i = 0; i < allTerrains.size(); ++i) {
        if (!allTerrains[i] || allTerrains[i]->terrainData) continue;
        Log::Error("Terrain data of the {} is missing! Check the terrain data...", allTerrains[i]->Owner().Name());
        // Waiting after each report spreads the errors over frames, one terrain at a time.
        co_await NextFrame();
    }
    terrains.clear();
    // Entries match allTerrains in number and order, so one index serves both lists. A terrain
    // that is gone by now gets an empty entry, which keeps the later ones in place.
    for (Terrain* terrain : allTerrains) terrains.push_back(terrain ? CacheEntryFor(*terrain) : Terrains{});
    // The flag is raised last, so whoever tests it finds the list complete.
    terrainsInitialized = true;
}

Routine VEXO_SceneManager::ProbeWorkers() {
    asyncAttempted = VEXOSettings().multithreading;
    asyncReceived = false;
    if (!asyncAttempted) {
        // The service outlives the scene, so a result from an earlier scene has to be overwritten
        // here too.
        SetMultithreadingSupported(false);
        co_return;
    }

    // The task does nothing; all that matters is whether a worker gets round to finishing it.
    const auto probe = StartTask({}, [] {});
    co_await Seconds(kProbeSeconds);
    // The task is looked at once, after the wait. One that finishes later still counts as
    // unsupported.
    asyncReceived = probe.IsDone();
    SetMultithreadingSupported(asyncReceived);
    if (!asyncReceived) {
        Log::Warning(
            "Multithreading is disabled on this platform, async can't be used with it. Regular methods will be used.");
    }
}

void VEXO_SceneManager::CheckCamera() {
    if (activeMainCamera) activeMainCamera->postProcessing = true;
}

}  // namespace ll
