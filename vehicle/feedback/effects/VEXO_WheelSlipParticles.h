#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class ParticleSystem;

/// The smoke or dust that one sliding wheel raises from one kind of ground.
class VEXO_WheelSlipParticles : public VEXO_Component {
public:
    float minEmissionRate = 2.5f;  ///< particles a second
    float maxEmissionRate = 25;

    /// The emitter on this object. Without one an error is logged, once, and the calls below do nothing.
    ParticleSystem* WheelParticles();

    void Emit(bool on, float volume = 0.5f);
    /// `volume` runs from 0 for the lowest rate to 1 for the highest.
    void SetEmissionRate(float volume);

private:
    bool NeedsCar() const override { return false; }

    Ref<ParticleSystem> wheelParticles;
    bool reportedMissing = false;
};

}  // namespace ll
