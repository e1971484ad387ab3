/*
 * Spawns the demo cars inactive at one spot and lets the player page through them. OnStart fills
 * the list and reads back the stored index, Page moves the index, and ShowSelected switches the
 * cars over. SelectVehicle registers the shown car with the player, and DeSelectVehicle takes it
 * back. The orbit camera component is on while choosing and off once a car is taken.
 */
#include "vehicle/extras/demo/VEXO_CarSelectionExample.h"

#include "platform/core/Scenes.h"
#include "platform/storage/Store.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/demo/VEXO_DemoVehicles.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_CameraCarSelection.h"

namespace ll {
namespace {

constexpr std::string_view kSelectionKey = "SelectedVEXOVehicle";

}  // namespace

void VEXO_CarSelectionExample::SelectVehicle() {
    VEXO_CarController* car = Selected();
    if (!car) return;
    if (VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera) camera->cameraMode = VEXO_Camera::CameraMode::TPS;
    VEXO::RegisterPlayerVehicle(car, true, true);
    // Stored before the next scene is opened; OnStart reads it back under the same key.
    Store::SetInt(kSelectionKey, selectedIndex);
    SetOrbit(false);
    if (!nextScene.empty()) OpenScene();
}

void VEXO_CarSelectionExample::DeSelectVehicle() {
    VEXO_CarController* car = Selected();
    if (!car) return;
    if (VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera) {
        camera->cameraMode = VEXO_Camera::CameraMode::TPS;
        camera->ResetCamera();
    }
    VEXO::DeRegisterPlayerVehicle();
    // Detached before the move, so the car goes back to its spot without the trailer.
    if (VEXO_TrailerController* trailer = car->ConnectedTrailer()) trailer->DetachTrailer();
    VEXO::Transport(car, spawnPosition->Position(), spawnPosition->Rotation());
    car->KillEngine();
    car->canControl = false;
    SetOrbit(true);
}

void VEXO_CarSelectionExample::OpenScene() {
    Scenes::Load(nextScene);
}

void VEXO_CarSelectionExample::OnStart() {
    if (!VEXOCamera) VEXOCamera = VEXOSceneManager().activePlayerCamera;
    const VEXO_DemoVehicles* demoCars = VEXO_DemoVehicles::Instance();
    if (!demoCars) return;

    for (const Template<VEXO_CarController>& recipe : demoCars->vehicles) {
        VEXO_CarController* car =
            VEXO::SpawnVEXO(recipe, spawnPosition->Position(), spawnPosition->Rotation(), false, false, false);
        // A failed spawn leaves no gap, so indices count the cars in this list and not the
        // recipes. If the second of three fails, index 1 is the third recipe.
        if (!car) continue;
        car->Owner().SetActive(false);
        spawnedVehicles.emplace_back(car);
    }
    selectedIndex = Store::GetInt(kSelectionKey);
    // The stored index may not fit this list: 7 with five cars falls back to 0. With no cars,
    // Selected stays null and ShowSelected shows nothing.
    if (!Selected()) selectedIndex = 0;
    ShowSelected();
    SetOrbit(true);
}

VEXO_CarController* VEXO_CarSelectionExample::Selected() const {
    const bool inList = selectedIndex >= 0 && selectedIndex < std::ssize(spawnedVehicles);
    return inList ? spawnedVehicles[selectedIndex].Get() : nullptr;
}

void VEXO_CarSelectionExample::Page(int step) {
    const int count = static_cast<int>(spawnedVehicles.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative for steps of one. With five cars, back from 0
    // gives (0 - 1 + 5) % 5 = 4, and on from 4 gives 10 % 5 = 0.
    selectedIndex = (selectedIndex + step + count) % count;
    ShowSelected();
}

void VEXO_CarSelectionExample::ShowSelected() {
    // Hides them all, as nothing records which car was shown before the index moved.
    for (VEXO_CarController* car : spawnedVehicles) {
        if (car) car->Owner().SetActive(false);
    }
    VEXO_CarController* car = Selected();
    if (!car) return;
    car->Owner().SetActive(true);
    // Raised after the car is made active, so listeners don't get a hidden one.
    OnVehicleShown.Raise(*car);
}

void VEXO_CarSelectionExample::SetOrbit(bool on) {
    auto* orbit = VEXOCamera ? VEXOCamera->Owner().Get<VEXO_CameraCarSelection>() : nullptr;
    if (orbit) orbit->SetEnabled(on);
}

}  // namespace ll
