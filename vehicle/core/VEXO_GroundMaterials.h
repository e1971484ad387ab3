#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "vehicle/core/SettingsAsset.h"

namespace ll {

class VEXO_Skidmarks;

/// How each kind of ground grips, sounds and looks under a tyre. The first entry also serves unknown ground.
struct VEXO_GroundMaterials : SettingsAsset<VEXO_GroundMaterials> {
    static constexpr const char* kResourceName = "VEXO_GroundMaterials";

    struct GroundMaterialFrictions {
        PhysicsMaterialPtr groundMaterial;
        float forwardStiffness = 1;
        float sidewaysStiffness = 1;
        float slip = 0.25f;  ///< the total slip from which a tyre skids
        float damp = 1;      ///< the damping of a coasting wheel, N m s
        float volume = 1;    ///< of `groundSound`, 0..1
        Template<> groundParticles;
        AudioClipPtr groundSound;
        Template<VEXO_Skidmarks> skidmark;
    };

    /// For terrains of one material: the entry of `frictions` that each texture layer counts as.
    struct TerrainFrictions {
        struct SplatmapIndexes {
            int index = 0;
        };

        PhysicsMaterialPtr groundMaterial;
        std::vector<SplatmapIndexes> splatmapIndexes;
    };

    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;

    /// Null for an index outside the table.
    const GroundMaterialFrictions* FrictionAt(int groundIndex) const {
        return static_cast<std::size_t>(groundIndex) < frictions.size() ? &frictions[groundIndex] : nullptr;
    }

    /// For builders: gives every `groundParticles` template a VEXO_WheelSlipParticles if it lacks one.
    void CheckWheelPrefabsForMissingScript();
};

}  // namespace ll
