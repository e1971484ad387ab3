/*
 * Completes the particle templates of the ground table with the slip script they need.
 */
#include "vehicle/core/VEXO_GroundMaterials.h"

#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"

namespace ll {

void VEXO_GroundMaterials::CheckWheelPrefabsForMissingScript() {
    for (GroundMaterialFrictions& ground : frictions) {
        Template<>& prefab = ground.groundParticles;
        // Empty templates and those that already carry the script stay untouched, so calling this
        // again is harmless.
        if (!prefab || prefab.Prototype().Get<VEXO_WheelSlipParticles>()) continue;
        prefab = prefab.Extended([](Object& root) { root.Add<VEXO_WheelSlipParticles>(); });
    }
}

}  // namespace ll
