#pragma once

#include "platform/core/Component.h"

namespace ll {

class VEXO_SceneManager;
struct VEXO_GroundMaterials;
struct VEXO_Settings;

/// What every script of the vehicle simulation can reach.
class VEXO_Script : public Component {
public:
    /// The run-time copy; the construction defaults in a world that has no settings asset.
    static VEXO_Settings& VEXOSettings();
    /// The run-time copy; null in a world that has no such table.
    static VEXO_GroundMaterials* VEXOGroundMaterials();
    /// Makes the registry when the scene has none.
    VEXO_SceneManager& VEXOSceneManager();

private:
    Ref<VEXO_SceneManager> cachedSceneManager;
};

/// The base of scripts that belong to the scene rather than to one car.
class VEXO_GenericComponent : public VEXO_Script {};

/// The base of the vehicle simulation's widgets.
class VEXO_UIComponent : public VEXO_Script {};

}  // namespace ll
