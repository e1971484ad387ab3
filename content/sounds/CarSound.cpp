#include "content/sounds/CarSound.h"

#include "content/sounds/EngineSounds.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"

namespace ll::sounds {
namespace {

/// About as far off as the chase camera.
constexpr float kCloseBy = 8;

/// The pitch is kept in proportion to the engine speed, so that layers that overlap sound the same note.
void Tune(VEXO_Audio::EngineSound& layer, float clipRpm, float minRpm, float maxRpm, float maxVolume) {
    layer.minRPM = minRpm;
    layer.maxRPM = maxRpm;
    layer.minPitch = minRpm / clipRpm;
    layer.maxPitch = maxRpm / clipRpm;
    layer.maxVolume = maxVolume;
    layer.minDistance = kCloseBy;
}

}  // namespace

VEXO_Audio& AddCarSound(Object& car) {
    const Ref<VEXO_Engine> engine = car.GetInChildren<VEXO_Engine>(Inactive::Include);
    auto& audio = car.AddChild("Audio").Add<VEXO_Audio>();
    audio.SetUpFrom(VEXO_Audio::VEXOSettings());

    // Just above its window a layer flares up at a fixed pitch, so all but the quiet idle end past the rev limit.
    const float limit = engine->maxEngineRPM;
    Tune(*audio.engineSounds[0], kLowLayerRpm, 0, 1.1f * limit, 0.45f);
    Tune(*audio.engineSounds[1], kMedLayerRpm, 0.25f * limit, 1.25f * limit, 0.5f);
    Tune(*audio.engineSounds[2], kHighLayerRpm, 0.55f * limit, 1.5f * limit, 0.6f);
    Tune(*audio.engineSounds[3], kIdleLayerRpm, 0, 1400, 0.45f);

    audio.gearboxSound.minDistance = audio.blowSound.minDistance = kCloseBy;
    audio.gearboxSound.maxDistance = audio.blowSound.maxDistance = audio.wheelDeflateSound.maxDistance = 40;
    audio.blowSound.maxVolume = 0.5f;
    audio.reverseSound.minPitch = 0.5f;
    audio.reverseSound.maxPitch = 1.4f;
    audio.brakeSound.maxVolume = 0.8f;
    audio.windSound.maxVolume = 2.4f;
    return audio;
}

}  // namespace ll::sounds
