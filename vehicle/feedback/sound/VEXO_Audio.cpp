/*
 * Makes and steers the sounds of a car. SetUpFrom fills one record per sound with clips; each
 * frame OnFrame reads the engine, gearbox, wheels, add-ons and speed and turns them into volumes
 * and pitches. Most sources are created when first needed and then reused, while gear shifts and
 * crashes get a new one each time. Crashes arrive through OnCollision, outside the frame path.
 * Once sources exist, a routine lists them so that disabling can silence them and enabling can
 * restore them.
 */
#include "vehicle/feedback/sound/VEXO_Audio.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_AudioSource.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/feedback/effects/VEXO_Exhaust.h"

namespace ll {
namespace {

constexpr float kVolumeRate = 80;
constexpr float kPitchRate = 60;
/// Above its window a layer fades out over so many RPM.
constexpr float kLayerFadeRpm = 500;
constexpr std::size_t kMaxCrashSounds = 5;
constexpr float kWindShare = 0.2f;

// Where each sound reaches its full volume.
constexpr float kFullCrashImpulse = 20000;  // N s
constexpr float kFullReverseSpeed = 40;     // km/h
constexpr float kFullWindSpeed = 200;       // km/h
constexpr float kFullSquealWheelRpm = 50;
constexpr float kFullFlatTyreRpm = 1000;

// Cuts faint volumes to exactly 0 instead of leaving a barely heard remainder.
float Audible(float volume) {
    return volume >= VEXO_Audio::AUDIO_DEADZONE ? volume : 0;
}

float AudiblePitch(float pitch) {
    return pitch >= VEXO_Audio::PITCH_DEADZONE ? pitch : 0;
}

float Share(float value, float full) {
    return InverseLerp(0, full, value);
}

}  // namespace

void VEXO_Audio::SetUpFrom(const VEXO_Settings& settings) {
    const auto layer = [](AudioClipPtr on, AudioClipPtr off, const Vec2& rpm, const Vec2& pitch, float maxVolume) {
        EngineSound sound;
        sound.audioClipOn = std::move(on);
        sound.audioClipOff = std::move(off);
        sound.minRPM = rpm.x;
        sound.maxRPM = rpm.y;
        sound.minPitch = pitch.x;
        sound.maxPitch = pitch.y;
        sound.maxDistance = 120;
        sound.maxVolume = maxVolume;
        return sound;
    };
    // Neighbouring windows overlap so that one layer takes over from the next. At 3000 RPM the low
    // layer stands at 0.75 of its window and has level 0.75, while the medium one stands at 0.2
    // and has level 0.64.
    engineSounds = {layer(settings.engineLowClipOn, settings.engineLowClipOff, {0, 4000}, {0.85f, 1.45f}, 0.6f),
                    layer(settings.engineMedClipOn, settings.engineMedClipOff, {2000, 7000}, {0.85f, 1.75f}, 0.65f),
                    layer(settings.engineHighClipOn, settings.engineHighClipOff, {5000, 8000}, {0.9f, 1.3f}, 0.7f),
                    layer(settings.engineIdleClipOn, settings.engineIdleClipOff, {0, 1200}, {0.55f, 1.55f}, 0.6f)};
    audioMixer = settings.audioMixer;
    engineStart.audioClips = settings.engineStartClip;
    gearboxSound.audioClips = settings.gearClips;
    crashSound.audioClips = settings.crashClips;
    reverseSound.audioClips = settings.reversingClip;
    windSound.audioClips = settings.windClip;
    brakeSound.audioClips = settings.brakeClip;
    nosSound.audioClips = settings.NOSClip;
    turboSound.audioClips = settings.turboClip;
    exhaustFlameSound.audioClips = settings.exhaustFlameClips;
    blowSound.audioClips = settings.blowoutClip;
    wheelDeflateSound.audioClips = settings.wheelDeflateClip;
    wheelInflateSound.audioClips = settings.wheelInflateClip;
    // Unlike the lines above, this builds a new record, so earlier values in it are lost. Wheel
    // skips the flat tyre sound while the optional is empty.
    wheelFlatSound.emplace().audioClips = settings.wheelFlatClip;
}

void VEXO_Audio::OnCollision(const Collision& collision) {
    while (!crashAudioSources.empty() && !crashAudioSources.front()) crashAudioSources.pop_front();
    // An impulse of 10000 N s plays at half of maxVolume.
    const float volume = Share(Length(collision.impulse), kFullCrashImpulse) * crashSound.maxVolume;
    if (crashSound.audioClips.empty() || volume <= AUDIO_DEADZONE) return;

    // New sounds join at the back, so the front is the oldest and makes way for the sixth. It can
    // be dereferenced because the loop above has removed null entries from the front.
    if (crashAudioSources.size() >= kMaxCrashSounds) {
        crashAudioSources.front()->Owner().Destroy();
        crashAudioSources.pop_front();
    }
    AudioSource& source = NewSource(crashSound, Random().Pick(crashSound.audioClips), volume, Start::OneShot);
    // NewSource has put the sound at the record's own position; with a contact known, it moves to
    // the point of impact.
    if (!collision.contacts.empty()) source.Owner().SetPosition(collision.contacts.front().point);
    crashAudioSources.emplace_back(source);
    crashSound.audioSource = source;
}

void VEXO_Audio::DisableEngineSounds() {
    for (const std::optional<EngineSound>& layer : engineSounds) {
        if (layer && layer->audioSourceOn) layer->audioSourceOn->Owner().Destroy();
        if (layer && layer->audioSourceOff) layer->audioSourceOff->Owner().Destroy();
    }
    // With the records gone, Engine has no layers to create sources for until SetUpFrom fills them
    // again.
    engineSounds.clear();
}

void VEXO_Audio::LerpSource(AudioSource* source, float targetVolume, float targetPitch) {
    if (!source || !source->clip) return;
    // The dead zone applies to the target and to the result, so a fade ends at exactly 0. In a
    // frame of 0.005 s the volume covers 0.4 of its gap and the pitch 0.3.
    source->volume = Audible(Lerp(source->volume, Audible(targetVolume), Time::Delta() * kVolumeRate));
    source->pitch = AudiblePitch(Lerp(source->pitch, AudiblePitch(targetPitch), Time::Delta() * kPitchRate));
}

void VEXO_Audio::OnStart() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    // OnFrame leaves out the group of sounds whose cached part is null.
    cachedEngine = car->Engine();
    cachedGearbox = car->Gearbox();
    cachedOtherAddons = car->OtherAddonsManager();
    cachedFrontAxle = car->FrontAxle();
}

void VEXO_Audio::OnEnable() {
    VEXO_Component::OnEnable();
    // The two lists pair up by position. They differ when the sources were collected after the
    // last OnDisable, or when there was none, and then there is no state to restore.
    if (audioStatesBeforeDisabling.size() != allAudioSources.size()) return;
    for (std::size_t i = 0; i < allAudioSources.size(); ++i) {
        if (allAudioSources[i]) allAudioSources[i]->Owner().SetActive(audioStatesBeforeDisabling[i]);
    }
}

void VEXO_Audio::OnDisable() {
    VEXO_Component::OnDisable();
    audioStatesBeforeDisabling.clear();
    for (AudioSource* source : allAudioSources) {
        // Must be read before the source is switched off. A source that is gone still adds a
        // false, which keeps the positions aligned.
        audioStatesBeforeDisabling.push_back(source && source->Owner().IsActiveSelf());
        if (source) source->Owner().SetActive(false);
    }
}

void VEXO_Audio::OnFrame() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    if (cachedEngine) Engine(*car);
    if (cachedGearbox) Gearbox(*car);
    if (!car->AllWheelColliders().empty()) Wheel(*car);
    if (cachedOtherAddons) Exhaust();
    Others(*car);
    // Not begun in OnStart: a physics step may come between that and the first frame, when no source exists yet.
    if (!hasCollected && !IsRunning(collecting)) collecting = Run(CollectSources());
}

void VEXO_Audio::TakeSlot(VEXO_CarController& car) {
    car.Audio.Set(this);
}

Routine VEXO_Audio::CollectSources() {
    // Started from the first frame with a car, so the sources made in that frame are already there
    // to be found.
    co_await NextPhysicsStep();
    // A single snapshot that takes in sources below this object whoever made them; those created
    // later are not on the list.
    allAudioSources = Owner().GetAllInChildren<AudioSource>(Inactive::Include);
    hasCollected = true;
}

// The start mode decides both looping and playing: the two loop modes repeat, and PlayingLoop and
// OneShot sound at once. An Idle or IdleLoop source waits for a call to Play.
AudioSource& VEXO_Audio::NewSource(const Emitter& emitter, const AudioClipPtr& clip, float volume, Start start) {
    const bool loop = start == Start::IdleLoop || start == Start::PlayingLoop;
    const bool playNow = start == Start::PlayingLoop || start == Start::OneShot;
    AudioSource& source =
        VEXO_AudioSource::NewAudioSource(audioMixer, Owner(), clip ? clip->Name() : "", emitter.minDistance,
                                         emitter.maxDistance, volume, clip, loop, playNow, start == Start::OneShot);
    source.Owner().SetLocalPosition(emitter.localPosition);
    return source;
}

// Answers null in the call that creates the source, and whenever there is no clip. Callers
// therefore set the volume from the next frame on, and the loop starts silent.
AudioSource* VEXO_Audio::LoopOf(SingleClip& record) {
    if (AudioSource* source = record.audioSource) return source;
    if (record.audioClips) record.audioSource = NewSource(record, record.audioClips, 0, Start::PlayingLoop);
    return nullptr;
}

void VEXO_Audio::PlayOnce(SingleClip& record) {
    if (record.audioClips) record.audioSource = NewSource(record, record.audioClips, record.maxVolume, Start::OneShot);
}

void VEXO_Audio::Engine(const VEXO_CarController& car) {
    Ref<AudioSource>& starter = engineStart.audioSource;
    if (!starter && engineStart.audioClips) {
        starter = NewSource(engineStart, engineStart.audioClips, engineStart.maxVolume, Start::Idle);
    }
    // The engine may report starting for many frames; without the check on playing, the clip would
    // begin again in each of them.
    if (starter && !starter->IsPlaying() && cachedEngine->engineStarting) starter->Play();

    for (std::optional<EngineSound>& layer : engineSounds) {
        if (layer) EngineLayer(*layer, car);
    }
    if (cachedEngine->turboCharged) Turbo();
}

void VEXO_Audio::EngineLayer(EngineSound& layer, const VEXO_CarController& car) {
    const float rpm = car.engineRPM;
    const bool above = rpm > layer.maxRPM;
    // Fixing the place at 1 above the window holds the pitch at maxPitch.
    const float place = above ? 1 : InverseLerp(layer.minRPM, layer.maxRPM, rpm);
    const float pitch = Lerp(layer.minPitch, layer.maxPitch, place);
    // Inside the window the level is a parabola, 0 at both ends and 1 in the middle. In a window
    // of 2000 to 7000, 3250 RPM gives place 0.25 and level 0.75.
    const float level = above ? 1 - Share(rpm - layer.maxRPM, kLayerFadeRpm) : 1 - Square(2 * place - 1);

    const auto sound = [&](Ref<AudioSource>& source, const AudioClipPtr& clip, float share) {
        if (!source && clip) source = NewSource(layer, clip, 0, Start::IdleLoop);
        if (source && !source->IsPlaying()) source->Play();
        LerpSource(source, share * level * layer.maxVolume, pitch);
    };
    // Throttle divides the level between the two clips: at 0.25 the on clip gets a quarter and the
    // off clip three quarters, so their target volumes add up to the layer's.
    sound(layer.audioSourceOn, layer.audioClipOn, car.throttleInput_V);
    sound(layer.audioSourceOff, layer.audioClipOff, 1 - car.throttleInput_V);
}

void VEXO_Audio::Turbo() {
    const VEXO_Engine& engine = *cachedEngine;
    if (AudioSource* spool = LoopOf(turboSound)) {
        spool->volume = Audible(turboSound.maxVolume * Share(engine.turboChargePsi, engine.maxTurboChargePsi));
    }

    if (blowSound.audioClips.empty()) return;
    // The source is made idle with the first clip merely to exist; each blow-out then plays a
    // random one. A blow-out that lasts several frames does not cut off the clip already playing.
    if (!blowSound.audioSource) {
        blowSound.audioSource = NewSource(blowSound, blowSound.audioClips.front(), blowSound.maxVolume, Start::Idle);
    } else if (engine.turboBlowOut && !blowSound.audioSource->IsPlaying()) {
        blowSound.audioSource->Play(Random().Pick(blowSound.audioClips));
    }
}

void VEXO_Audio::Gearbox(const VEXO_CarController& car) {
    if (!gearboxSound.audioClips.empty()) {
        // Each shift gets its own source, so a quick second shift does not cut off the first.
        if (lastGear != car.currentGear) {
            const AudioClipPtr& clip = Random().Pick(gearboxSound.audioClips);
            gearboxSound.audioSource = NewSource(gearboxSound, clip, gearboxSound.maxVolume, Start::OneShot);
        }
        lastGear = car.currentGear;
    }

    if (AudioSource* whine = LoopOf(reverseSound)) {
        // Speed is negative in reverse: -20 km/h gives 0.5, half volume and a pitch midway.
        // Driving forward gives nothing above 0, which Audible turns to silence.
        const float share = Share(-car.speed, kFullReverseSpeed);
        whine->volume = Audible(share * reverseSound.maxVolume);
        whine->pitch = AudiblePitch(Lerp(reverseSound.minPitch, reverseSound.maxPitch, share));
    }
}

void VEXO_Audio::Wheel(VEXO_CarController& car) {
    AudioSource* squeal = LoopOf(brakeSound);
    const VEXO_Axle* axle = cachedFrontAxle;
    if (squeal && axle && axle->leftWheelCollider && axle->rightWheelCollider) {
        const WheelCollider& left = axle->leftWheelCollider->GetWheelCollider();
        const WheelCollider& right = axle->rightWheelCollider->GetWheelCollider();
        // Full braking means both wheels at the axle's maximum, hence the factor of 2.
        const float braking = Share(left.brakeTorque + right.brakeTorque, 2 * axle->maxBrakeTorque);
        const float turning = Share((std::abs(left.Rpm()) + std::abs(right.Rpm())) / 2, kFullSquealWheelRpm);
        // A product, so the squeal needs braking and rolling together: a car held still on its
        // brakes is silent, and half torque at 25 RPM gives a quarter of maxVolume.
        squeal->volume = Audible(brakeSound.maxVolume * braking * turning);
    }
    if (wheelFlatSound) FlatTyre(car);
}

void VEXO_Audio::FlatTyre(VEXO_CarController& car) {
    FlatSound& record = *wheelFlatSound;
    AudioSource* source = record.audioSource;
    const auto isFlat = [](const VEXO_WheelCollider* wheel) { return wheel && wheel->deflated; };
    // One flat tyre is enough for the sound, and it stops when none is left.
    if (std::ranges::none_of(car.AllWheelColliders(), isFlat)) {
        if (source) source->Stop();
    } else if (source) {
        // In the air the volume drops to 0 but the loop keeps running, ready for the landing.
        const float rolling = car.IsGrounded() ? Share(std::abs(car.tractionWheelRPM2EngineRPM), kFullFlatTyreRpm) : 0;
        source->volume = Audible(record.maxVolume * rolling);
        if (!source->IsPlaying()) source->Play();
    } else if (record.audioClips) {
        // Made only when a tyre is first found flat; volume and playback follow in the next frame.
        record.audioSource = NewSource(record, record.audioClips, 0, Start::IdleLoop);
    }
}

void VEXO_Audio::Exhaust() {
    if (const VEXO_Nos* nos = cachedOtherAddons->Nos()) {
        // The loop runs on silently between uses, and only its volume is switched.
        if (AudioSource* hiss = LoopOf(nosSound)) hiss->volume = Audible(nos->nosInUse ? nosSound.maxVolume : 0);
    }
    const VEXO_Exhausts* pipes = cachedOtherAddons->Exhausts();
    // The first exhaust speaks for the whole car, so several pipes do not stack their pops.
    if (pipes && !pipes->Exhaust().empty() && pipes->Exhaust().front()) Pops(pipes->Exhaust().front()->popping);
}

void VEXO_Audio::Pops(bool popping) {
    ExhaustFlameSound& record = exhaustFlameSound;
    if (record.audioClips.empty()) return;
    if (!record.audioSource) {
        // Begins at volume 0; the volume is raised only below, when popping finds the source
        // stopped.
        record.audioSource = NewSource(record, Random().Pick(record.audioClips), 0, Start::PlayingLoop);
    } else if (!popping) {
        record.audioSource->Stop();
    } else if (!record.audioSource->IsPlaying()) {
        record.audioSource->volume = record.maxVolume;
        record.audioSource->Play(Random().Pick(record.audioClips));
    }
}

void VEXO_Audio::Others(const VEXO_CarController& car) {
    if (AudioSource* wind = LoopOf(windSound)) {
        // Wind stays at or below a fifth of maxVolume up to 200 km/h: at 100 km/h it is 0.5 * 0.2,
        // a tenth.
        wind->volume = Audible(windSound.maxVolume * Share(car.AbsoluteSpeed(), kFullWindSpeed) * kWindShare);
    }
}

}  // namespace ll
