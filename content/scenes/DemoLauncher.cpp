/*
 * Registers the demo menu and the smaller demo scenes on the proving ground, along with the
 * resources that name the scenes and list the cars on offer. The menu scene has parked bodies and
 * a slowly circling camera. The others use the driving rig, either with a car at kStart or idle
 * until one is chosen or spawned. The scene builders stack on one another: the override scene
 * extends the blank one, and the API and selection scenes both start from the idle rig.
 */
#include "content/scenes/DemoLauncher.h"

#include "content/hud/DemoHud.h"
#include "content/models/CarBody.h"
#include "content/scenes/DrivingRig.h"
#include "content/scenes/ProvingGround.h"
#include "content/vehicles/Cars.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_DemoScenes.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/demo/VEXO_CarSelectionExample.h"
#include "vehicle/extras/demo/VEXO_DemoVehicles.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_CameraCarSelection.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {
namespace {

const Point kStart{0, 0, -20};

// The single list of scene names for this file: it is registered as a resource and read again when
// the scenes are registered. The names for the city, its traffic, damage and transport have to
// match the strings in city::InstallScenes() exactly.
VEXO_DemoScenes DemoScenes() {
    return {.city_AIO = "demo",
            .demo_City = "demo-city",
            .demo_CityWithAI = "demo-city-ai",
            .demo_CarSelection = "demo-car-selection",
            .demo_Damage = "demo-damage",
            .demo_Transport = "demo-transport",
            .demo_BlankMobile = "demo-blank",
            .demo_APIBlank = "demo-api",
            .demo_Customization = "demo-customization",
            .demo_OverrideInputs = "demo-override-inputs"};
}

VEXO_DemoVehicles DemoVehicles() {
    return {.vehicles = {vehicles::Saloon(), vehicles::Coupe(), vehicles::Estate(), vehicles::Camper()}};
}

void BuildLauncher(SceneBuilder& scene) {
    proving::AddGrounds(scene);
    // These are bodies only and not vehicles, and the scene has no driving rig, so nothing here
    // can be driven.
    models::AddParkedCar(scene.Add("Estate", {-4.2, 0, 1}, Yaw(200)), models::EstateBody());
    models::AddParkedCar(scene.Add("Coupe", {0, 0, 0}, Yaw(200)), models::CoupeBody());
    models::AddParkedCar(scene.Add("Saloon", {4.2, 0, -1}, Yaw(200)), models::SaloonBody());

    Object& eye = scene.Add("Camera");
    // With no rig to bring a camera, the scene makes its own and puts the listener on it.
    eye.Add<Camera>().fieldOfView = 36;
    eye.Add<AudioListener>();
    auto& orbit = eye.Add<VEXO_ShowroomCamera>();
    // Aiming below the ground lifts the cars clear of the menu.
    orbit.target = scene.Add("Aim", {0, -0.9, 0});
    orbit.distance = 15;
    orbit.orbitSpeed = 2;
    orbit.orbitX = -15;
    orbit.orbitY = 11;
    hud::BuildLauncher(scene.Add("Launcher"));
}

void BuildBlank(SceneBuilder& scene) {
    proving::AddGrounds(scene);
    AddDrivingRig(scene);
    scene.Add(vehicles::Coupe(), kStart);
}

// Everything from the blank scene, car included, with the panel on top.
void BuildOverrideInputs(SceneBuilder& scene) {
    BuildBlank(scene);
    hud::BuildOverridePanel(scene.Add("Override Panel"));
}

/// For a scene that begins without a player's car.
DrivingRig AddIdleRig(SceneBuilder& scene) {
    proving::AddGrounds(scene);
    // The rig's members refer to components in the scene, so setting them through this const copy
    // changes the scene itself, and returning the rig by value is harmless.
    const DrivingRig rig = AddDrivingRig(scene);
    // Both switches are set before the caller adds a panel or a car.
    rig.registry.registerLastVehicleAsPlayer = false;
    rig.registry.disableUIWhenNoPlayerVehicle = true;
    return rig;
}

void BuildApi(SceneBuilder& scene) {
    // There is no car to follow yet, so the camera is placed by hand, 1.6 above the start.
    AddIdleRig(scene).camera.Owner().SetPosition(kStart + kUp * 1.6f);
    hud::BuildApiPanel(scene.Add("API Panel"), vehicles::Saloon());
}

void BuildCarSelection(SceneBuilder& scene) {
    const DrivingRig rig = AddIdleRig(scene);
    // Swapping would destroy one of the cars on offer.
    rig.hud.spawnPrototypeVehicles->SetActive(false);

    // Cars appear here, 0.1 above the ground, and the camera aims at a child 0.8 higher, so moving
    // this one object moves both.
    Object& spot = scene.Add("Car Selection", kStart + kUp * 0.1f);
    auto& selection = spot.Add<VEXO_CarSelectionExample>();
    selection.spawnPosition = spot;

    // Added to the rig's own camera object, so the scene keeps a single camera.
    auto& orbit = rig.camera.Owner().Add<VEXO_CameraCarSelection>();
    orbit.target = spot.AddChild("Aim", kUp * 0.8f);
    orbit.distance = 6.5f;
    hud::BuildCarSelection(scene.Add("Selection Panel"), selection);
}

}  // namespace

void InstallDemoLauncher() {
    Resources::Register(VEXO_DemoScenes::kResourceName, &DemoScenes);
    Resources::Register(VEXO_DemoVehicles::kResourceName, &DemoVehicles);
    // Holds just the saloon, unlike the list of four in DemoVehicles().
    Resources::Register(VEXO_PrototypeContent::kResourceName,
                        [] { return VEXO_PrototypeContent{.vehicles = {vehicles::Saloon()}}; });
    Resources::Register(VEXO_DemoContent::kResourceName, [] { return VEXO_DemoContent{}; });

    const VEXO_DemoScenes names = DemoScenes();
    // Names come from the list above, so a scene renamed there stays reachable from whatever reads
    // the resource.
    Scenes::Register({names.city_AIO, &BuildLauncher});
    Scenes::Register({names.demo_CarSelection, &BuildCarSelection});
    Scenes::Register({names.demo_BlankMobile, &BuildBlank});
    Scenes::Register({names.demo_APIBlank, &BuildApi});
    Scenes::Register({names.demo_OverrideInputs, &BuildOverrideInputs});
}

}  // namespace ll
