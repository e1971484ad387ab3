/*
 * Places the shared driving equipment in a scene and hands back references to the parts that
 * callers wire their own cars, showrooms and panels to.
 */
#include "content/scenes/DrivingRig.h"

#include "content/hud/TouchCanvas.h"
#include "content/hud/VehicleHud.h"
#include "content/vehicles/Cameras.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/input/VEXO_MobileInputs.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

DrivingRig AddDrivingRig(SceneBuilder& scene) {
    auto& registry = scene.Add("Vehicle Registry").Add<VEXO_SceneManager>();
    VEXO_Camera& camera = scene.Add(DrivingCamera());
    scene.Add(FixedCameraMount());
    scene.Add(CinematicCameraMount());
    VEXO_UIManager& vehicleHud = scene.Add(hud::VehicleHud());
    // The HUD holds the object that carries the touch canvas, so it has to be made before this
    // line.
    vehicleHud.mobileControllers = scene.Add(hud::TouchCanvas()).Owner();
    return {registry, camera, vehicleHud};
}

}  // namespace ll
