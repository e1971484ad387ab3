#pragma once

#include "platform/physics/Terrain.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/core/VEXO_Singleton.h"

namespace ll {

class Camera;
class VEXO_Camera;
class VEXO_CarController;
class VEXO_UIManager;

/// The registry of one scene: its cars and which of them is the player's, the driving camera, the HUD and the terrains.
/// A car that is enabled before the registry is created is not listed, so add the registry to a scene first.
class VEXO_SceneManager : public VEXO_Singleton<VEXO_SceneManager> {
public:
    /// What a wheel needs to tell the ground on one terrain. Without terrain data only `terrain` is set.
    struct Terrains {
        Ref<Terrain> terrain;
        std::shared_ptr<const TerrainData> mTerrainData;
        PhysicsMaterialPtr terrainCollider;
        int alphamapWidth = 0;
        int alphamapHeight = 0;
        const SplatMap* mSplatmapData = nullptr;  ///< part of mTerrainData
        float mNumTextures = 0;
    };

    /// Whether worker tasks answered within a second of the scene's start. It lasts as long as the world.
    static bool MultithreadingSupported();
    static void SetMultithreadingSupported(bool supported);

    Ref<VEXO_CarController> activePlayerVehicle;
    Ref<VEXO_Camera> activePlayerCamera;
    Ref<VEXO_UIManager> activePlayerCanvas;
    Ref<Camera> activeMainCamera;
    Ref<VEXO_CarController> lastActivePlayerVehicle;
    bool registerLastVehicleAsPlayer = true;  ///< every car that is announced becomes the player's
    bool disableUIWhenNoPlayerVehicle = false;
    std::vector<Ref<VEXO_CarController>> allVehicles;  ///< in the order they were announced
    std::vector<Ref<Terrain>> allTerrains;
    std::vector<Terrains> terrains;
    bool terrainsInitialized = false;

    /// Makes the car the player's and aims the driving camera at it.
    void RegisterPlayer(VEXO_CarController& playerVehicle);
    void RegisterPlayer(VEXO_CarController& playerVehicle, bool isControllable);
    void RegisterPlayer(VEXO_CarController& playerVehicle, bool isControllable, bool engineState);
    void DeRegisterPlayer();

    void SetBehavior(int behaviorIndex);
    void SetMobileController(VEXO_Settings::MobileController mobileController);
    void ChangeCamera();

    /// Sets the player's car down at rest, with its trailer.
    void Transport(const Point& position, const Quat& rotation);
    /// Sets a car down at rest, with its trailer.
    void Transport(VEXO_CarController& vehicle, const Point& position, const Quat& rotation);
    /// Moves the car alone.
    void Transport(VEXO_CarController& vehicle, const Point& position, const Quat& rotation, bool resetVelocity);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnCarSpawned(VEXO_CarController& car);
    void AddVehicle(VEXO_CarController& car);
    void RemoveVehicle(VEXO_CarController& car);
    void OnCameraSpawned(VEXO_Camera& camera);
    void OnUISpawned(VEXO_UIManager& hud);

    void ApplySettings();
    Routine CacheTerrains();
    Routine ProbeWorkers();
    void CheckCamera();

    bool asyncAttempted = false;
    bool asyncReceived = false;
};

}  // namespace ll
