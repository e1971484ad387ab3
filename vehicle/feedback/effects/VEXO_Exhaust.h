#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class Camera;
class LensFlare;
class Light;
class ParticleSystem;

/// One tailpipe, pointing along its object's forward axis. It smokes at low speed, and spits flames under boost or
/// when the throttle is lifted at high revs.
class VEXO_Exhaust : public VEXO_Component {
public:
    bool flameOnCutOff = false;
    Ref<ParticleSystem> flame;  ///< optional
    float flareBrightness = 1;
    Color flameColor{1, 0, 0, 1};
    Color boostFlameColor{0, 0, 1, 1};

    // The smoke at idle and at full throttle.
    float minEmission = 5;  ///< particles a second
    float maxEmission = 20;
    float minSize = 1;
    float maxSize = 4;
    float minSpeed = 0.1f;  ///< m/s
    float maxSpeed = 1;

    // Found when it starts.
    Ref<ParticleSystem> particle;  ///< the smoke, on this object
    Ref<Light> flameLight;
    Ref<LensFlare> lensFlare_SRP;
    Ref<Camera> mainCam;

    bool popping = false;
    float flameTime = 0;  ///< s that the present pop has lasted
    float finalFlareBrightness = 0;

    void FindMainCamera();
    void Smoke();
    void Flame();
    void LensFlare_SRP();

    void OnStart() override;
    void OnFrame() override;

private:
    bool IsEngineRunning();
    bool IsPopDue(const VEXO_CarController& car) const;
};

/// Knows a car's tailpipes.
class VEXO_Exhausts : public VEXO_Addon {
public:
    const std::vector<Ref<VEXO_Exhaust>>& Exhaust() const { return exhausts; }
    /// Collects the pipes below this object, inactive ones included.
    void GetAllExhausts();

    void OnCreate() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;

    std::vector<Ref<VEXO_Exhaust>> exhausts;
};

}  // namespace ll
