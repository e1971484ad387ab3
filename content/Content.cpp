/*
 * Registers the game's resources and scenes with the current world and sets up its collision
 * layers. The program calls it for two worlds, the throwaway one that lists the scene names and
 * the one that is played, so it has to work more than once in a process.
 */
#include "content/Content.h"

#include "content/scenes/City.h"
#include "content/scenes/DemoLauncher.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/ProvingGround.h"
#include "content/scenes/ShowcaseScene.h"
#include "content/scenes/Workshop.h"
#include "content/settings/DrivingControls.h"
#include "content/settings/LayerMatrix.h"
#include "content/settings/VehicleSettings.h"
#include "content/sounds/Sounds.h"
#include "vehicle/extras/recorder/VEXO_Recorder.h"

namespace ll {

void InstallContent() {
    sounds::PrepareAll();
    Resources::Register(VEXO_InputActions::kResourceName, &DrivingControls);
    Resources::Register(VEXO_Settings::kResourceName, &settings::Vehicle);
    Resources::Register(VEXO_GroundMaterials::kResourceName, &settings::GroundMaterials);
    Resources::Register(VEXO_Records::kResourceName, [] { return VEXO_Records{}; });
    settings::InstallLayerMatrix();

    // ReadCommandLine starts in the first of Scenes::Names() by default, so check that when adding
    // or reordering scenes.
    Scenes::Register(MenuScene());
    Scenes::Register(GameScene());
    Scenes::Register(proving::SaloonScene());
    Scenes::Register(proving::CamperScene());
    city::InstallScenes();
    InstallDemoLauncher();
    InstallWorkshop();
    Scenes::Register(ShowcaseScene());
}

}  // namespace ll
