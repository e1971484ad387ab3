#pragma once

#include <vector>

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class VEXO_AeroDynamics;
class VEXO_Audio;
class VEXO_Damage;
class VEXO_Lights;
class VEXO_Particles;
class VEXO_Stability;
class VEXO_WheelBlur;
class VEXO_WheelCollider;

/// Saves work on a car that is far from the camera. Level 0 keeps everything; from level 1 only the sound is left of
/// the parts below, and from level 2 not even that.
class VEXO_Lod : public VEXO_Component {
public:
    bool forceToFirstLevel = false;   ///< hold level 0
    bool forceToLatestLevel = false;  ///< hold level 2
    float lodFactor = 0.8f;           ///< 0.1..1; more keeps the detail farther out
    int currentLODLevel = 0;
    int currentLODLevel_Old = 0;

    // Collected when it is created. Any may be missing.
    std::vector<Ref<VEXO_WheelCollider>> wheelColliders;
    Ref<VEXO_Lights> lights;
    Ref<VEXO_Audio> audios;
    Ref<VEXO_AeroDynamics> aeroDynamics;
    Ref<VEXO_Stability> stability;
    Ref<VEXO_Damage> damage;
    Ref<VEXO_Particles> particles;
    Ref<VEXO_WheelBlur> wheelBlur;

    /// What the levels' distances are multiplied by, 0.5..1.5.
    float LODFactor() const;
    /// The level for the present distance, 0..3.
    int GetLODLevel();
    /// Switches the parts as `currentLODLevel` asks.
    void LODLevelChanged();

    int Tier() const override { return 10; }
    void Reload() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
};

}  // namespace ll
