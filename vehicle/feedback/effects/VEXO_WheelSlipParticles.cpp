/*
 * Switches the particle emitter on this object on and off and sets its rate from a 0 to 1 volume.
 */
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"

namespace ll {

ParticleSystem* VEXO_WheelSlipParticles::WheelParticles() {
    if (!wheelParticles) wheelParticles = Owner().Get<ParticleSystem>();
    // The flag limits only the message; the lookup is repeated on each call until an emitter is
    // found.
    if (!wheelParticles && !std::exchange(reportedMissing, true)) {
        Log::Error("No ParticleSystem found on {}. Please add a particle emitter to this object.", Owner().Name());
    }
    return wheelParticles;
}

void VEXO_WheelSlipParticles::Emit(bool on, float volume) {
    if (ParticleSystem* emitter = WheelParticles()) emitter->emission.enabled = on;
    SetEmissionRate(volume);
}

void VEXO_WheelSlipParticles::SetEmissionRate(float volume) {
    if (ParticleSystem* emitter = WheelParticles()) {
        // The default volume of 0.5 gives 13.75 particles a second.
        emitter->emission.rateOverTime = Lerp(minEmissionRate, maxEmissionRate, volume);
    }
}

}  // namespace ll
