#include "content/sounds/CarSound.h"

#include "content/sounds/EngineSounds.h"
#include "platform/core/Time.h"
#include "vehicle/core/VEXO_CarController.h"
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

/// Brake linings sing only now and then: on a hard stop from speed, and not again until they have rested. Between
/// those, the squeal's loop is held silent.
class BrakeLinings : public Component {
public:
    static constexpr float kHardStop = 5.5f;   ///< m/s² of slowing, near what the tyres can give
    static constexpr float kFromSpeed = 35;    ///< km/h
    static constexpr float kEasedOff = 2.5f;   ///< m/s² of slowing, below which a stop is over
    static constexpr float kRestSeconds = 45;  ///< before they sing again
    static constexpr float kFadeSeconds = 0.25f;

    Ref<VEXO_Audio> audio;
    Ref<VEXO_CarController> car;
    float fullVolume = 1;

    void OnPhysicsStep() override {
        if (!audio || !car) return;
        const float step = Time::Delta();
        const float speed = std::abs(car->speed);
        // Smoothed over a fifth of a second, so that a bump in the road is not a stop.
        const float slowing = (lastSpeed - speed) / 3.6f / step;
        lastSpeed = speed;
        deceleration += (slowing - deceleration) * std::min(1.0f, step / 0.2f);
        if (!singing && Time::Now() >= restedAt && deceleration > kHardStop && speed > kFromSpeed) singing = true;
        if (singing && (deceleration < kEasedOff || speed < 1)) {
            singing = false;
            restedAt = Time::Now() + kRestSeconds;
        }
        share = MoveTowards(share, singing ? 1.0f : 0.0f, step / kFadeSeconds);
        audio->brakeSound.maxVolume = fullVolume * share;
    }

private:
    float lastSpeed = 0;
    float deceleration = 0;  ///< m/s²
    float share = 0;
    bool singing = false;
    double restedAt = 0;
};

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
    auto& linings = audio.Owner().Add<BrakeLinings>();
    linings.audio = audio;
    linings.car = car.GetInChildren<VEXO_CarController>(Inactive::Include);
    linings.fullVolume = 0.8f;
    audio.brakeSound.maxVolume = 0;
    audio.windSound.maxVolume = 2.4f;
    return audio;
}

}  // namespace ll::sounds
