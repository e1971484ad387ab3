#include "content/scenes/DrivingRig.h"

#include "content/hud/TouchCanvas.h"
#include "content/vehicles/Cameras.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/input/VEXO_MobileInputs.h"
#include "vehicle/input/VEXO_MobileInputs.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

void AddDrivingRig(SceneBuilder& scene) {
    scene.Add("Vehicle Registry").Add<VEXO_SceneManager>();
    scene.Add(DrivingCamera());
    scene.Add(FixedCameraMount());
    scene.Add(CinematicCameraMount());
    VEXO_MobileInputs& touchControls = scene.Add(hud::TouchCanvas());
    if (const Template<VEXO_UIManager> canvas = VEXO_Script::VEXOSettings().VEXOCanvas) {
        scene.Add(canvas).mobileControllers = touchControls.Owner();
    }
}

}  // namespace ll
