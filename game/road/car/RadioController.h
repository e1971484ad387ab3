#pragma once

#include "game/player/ObjectForUse.h"
#include "platform/audio/AudioClip.h"

namespace ll {

class AudioSource;
class Slider;

/// The car's radio: it hisses when switched on, and after a search plays one tune after another.
class RadioController : public Component {
public:
    Ref<AudioSource> radioSource;
    AudioClipPtr whiteNoise;
    AudioClips musicTracks;
    AudioClips searchClips;

    void ToggleRadio();
    void SearchStation();
    void EnableRadio();
    void DisableRadio();
    void PlayMusicTrack();
    void ChangeVolume(float volume);

    bool RadioPlaying() const { return radioPlaying; }

private:
    Routine PlaySearchSequence();
    Routine PlayRadioStation(AudioClipPtr clip);
    void Play(AudioClipPtr clip, bool loop);

    bool radioPlaying = false;
};

/// Links the volume slider of the radio's panel to the radio.
class RadioControlPanel : public Component {
public:
    Ref<RadioController> radioController;
    Ref<Slider> volumeSlider;  ///< 0..1

    /// The slider's change handler.
    void VolumeChange();

    void OnStart() override { VolumeChange(); }
};

/// The radio in the dashboard: using it opens its panel, and it cannot be looked at until that closes.
class RadioControlTrigger : public ObjectForUse {
public:
    std::string_view Prompt() const override { return "Radio"; }
    void UseObject() override;
    void ActiveCollider();
    void DeactiveCollider();

    void OnStart() override;

private:
    Ref<Collider> triggerCollider;
};

}  // namespace ll
