#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// Where a sound sits on the car, and how far it carries.
struct SoundEmitter {
    Vec3 localPosition;       ///< m
    float minDistance = 10;   ///< m
    float maxDistance = 100;  ///< m
    float maxVolume = 1;
};

class VEXO_Axle;
class VEXO_Engine;
class VEXO_Gearbox;

/// A car's sounds, made from the state that its other parts publish. Each sound is a record of settings whose source
/// is created when it is first needed. A record without a clip is skipped.
class VEXO_Audio : public VEXO_Component {
public:
    /// Volumes and pitches below these count as 0.
    static constexpr float AUDIO_DEADZONE = 0.04f;
    static constexpr float PITCH_DEADZONE = 0.04f;

    using Emitter = SoundEmitter;

    template <class Clips>
    struct Record : Emitter {
        Record() = default;
        explicit Record(const Emitter& emitter) : Emitter(emitter) {}

        Ref<AudioSource> audioSource;  ///< of a one-shot sound, the latest
        Clips audioClips;
    };
    using SingleClip = Record<AudioClipPtr>;
    using RandomClip = Record<AudioClips>;

    /// One layer of the engine: loudest in the middle of its window of engine speeds, and split between its two clips
    /// by the throttle.
    struct EngineSound : Emitter {
        EngineSound() : Emitter{{0, 0, 1.5f}, 10, 200} {}

        Ref<AudioSource> audioSourceOn;
        Ref<AudioSource> audioSourceOff;
        AudioClipPtr audioClipOn;   ///< under load
        AudioClipPtr audioClipOff;  ///< on overrun
        float minPitch = 0.1f;
        float maxPitch = 1;
        float minRPM = 600;
        float maxRPM = 8000;
    };

    struct EngineStart : SingleClip {
        EngineStart() : Record(Emitter{{0, 0, 1.5f}}) {}
    };
    struct GearboxSound : RandomClip {
        GearboxSound() : Record(Emitter{{}, 1, 10}) {}
    };
    struct CrashSound : RandomClip {};
    struct ReverseSound : SingleClip {
        float minPitch = 0.8f;
        float maxPitch = 1;
    };
    /// Reaches only a fifth of its maxVolume, so that must be 0.2 or more for the wind to be heard at all.
    struct WindSound : SingleClip {
        WindSound() : Record(Emitter{.maxVolume = 0.1f}) {}
    };
    struct BrakeSound : SingleClip {
        BrakeSound() : Record(Emitter{.maxVolume = 0.25f}) {}
    };
    struct NosSound : SingleClip {};
    struct TurboSound : SingleClip {
        TurboSound() : Record(Emitter{{0, 0, 1.5f}}) {}
    };
    struct ExhaustFlameSound : RandomClip {
        ExhaustFlameSound() : Record(Emitter{{0, -0.5f, -2}}) {}
    };
    struct BlowSound : RandomClip {
        BlowSound() : Record(Emitter{{0, 0, -1.5f}, 1, 20, 0.2f}) {}
    };
    struct DeflateSound : SingleClip {
        DeflateSound() : Record(Emitter{{0, 0, 1}, 10, 20}) {}
    };
    struct InflateSound : SingleClip {};
    struct FlatSound : SingleClip {};

    AudioMixerGroupPtr audioMixer;  ///< none: the default output
    std::vector<std::optional<EngineSound>> engineSounds{4};
    EngineStart engineStart;
    GearboxSound gearboxSound;
    int lastGear = 0;
    CrashSound crashSound;
    std::deque<Ref<AudioSource>> crashAudioSources;  ///< oldest first
    ReverseSound reverseSound;
    WindSound windSound;
    BrakeSound brakeSound;
    NosSound nosSound;
    TurboSound turboSound;
    ExhaustFlameSound exhaustFlameSound;
    BlowSound blowSound;
    DeflateSound wheelDeflateSound;
    InflateSound wheelInflateSound;
    std::optional<FlatSound> wheelFlatSound;

    /// For builders: the mixer group and the clips of the settings, and the low, medium, high and idle layers.
    void SetUpFrom(const VEXO_Settings& settings);

    void OnCollision(const Collision& collision);
    void DeflateWheel() { PlayOnce(wheelDeflateSound); }
    void InflateWheel() { PlayOnce(wheelInflateSound); }
    /// Silences the engine for good.
    void DisableEngineSounds();

    /// One frame's smoothing; nothing without a source or a clip on it.
    static void LerpSource(AudioSource* source, float targetVolume, float targetPitch);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// How a new source behaves.
    enum class Start { Idle, IdleLoop, PlayingLoop, OneShot };

    void TakeSlot(VEXO_CarController& car) override;
    Routine CollectSources();

    AudioSource& NewSource(const Emitter& emitter, const AudioClipPtr& clip, float volume, Start start);
    /// The record's running loop. Null without a clip, and in the frame that creates it.
    AudioSource* LoopOf(SingleClip& record);
    void PlayOnce(SingleClip& record);

    void Engine(const VEXO_CarController& car);
    void EngineLayer(EngineSound& layer, const VEXO_CarController& car);
    void Turbo();
    void Gearbox(const VEXO_CarController& car);
    void Wheel(VEXO_CarController& car);
    void FlatTyre(VEXO_CarController& car);
    void Exhaust();
    void Pops(bool popping);
    void Others(const VEXO_CarController& car);

    /// Those of the first frame: they are switched off and on with this part.
    std::vector<Ref<AudioSource>> allAudioSources;
    std::vector<bool> audioStatesBeforeDisabling;
    JobId collecting{};
    bool hasCollected = false;
    Ref<VEXO_Axle> cachedFrontAxle;
    Ref<VEXO_Engine> cachedEngine;
    Ref<VEXO_Gearbox> cachedGearbox;
    Ref<VEXO_OtherAddons> cachedOtherAddons;
};

}  // namespace ll
