/*
 * Gives scripts direct access to the run-time settings, the ground table and the scene registry;
 * the first two are looked up at each call, the registry is remembered.
 */
#include "vehicle/core/VEXO_GenericComponent.h"

#include "vehicle/core/VEXO_RuntimeSettings.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {

VEXO_Settings& VEXO_Script::VEXOSettings() {
    return VEXO_RuntimeSettings::VEXOSettingsOrDefaults();
}

VEXO_GroundMaterials* VEXO_Script::VEXOGroundMaterials() {
    return VEXO_RuntimeSettings::VEXOGroundMaterialsInstance();
}

VEXO_SceneManager& VEXO_Script::VEXOSceneManager() {
    if (!cachedSceneManager) cachedSceneManager = VEXO_SceneManager::Instance();
    return *cachedSceneManager;
}

}  // namespace ll
