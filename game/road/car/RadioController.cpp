/*
 * Runs the car's radio as a chain of routines on one audio source. Switching on loops the noise; a
 * search plays a tuning clip, then a random track, and the end of each track starts the next.
 * Stopping all routines before a change of mode keeps an older chain from playing over the new
 * sound. The dashboard trigger follows the canvas's panel events.
 */
#include "game/road/car/RadioController.h"

#include "game/road/DrawFrom.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"

namespace ll {

void RadioController::ToggleRadio() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
    if (radioPlaying) {
        DisableRadio();
    } else {
        EnableRadio();
    }
}

void RadioController::EnableRadio() {
    radioPlaying = true;
    StopAllRoutines();
    Play(whiteNoise, true);
}

void RadioController::DisableRadio() {
    radioPlaying = false;
    // Without this, PlayRadioStation would take the silence for the end of its track and start
    // another one.
    StopAllRoutines();
    radioSource->Stop();
    radioSource->loop = false;
    radioSource->clip = nullptr;
}

void RadioController::SearchStation() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
    // A radio that is off still clicks, but doesn't search.
    if (!radioPlaying) return;
    StopAllRoutines();
    Run(PlaySearchSequence());
}

Routine RadioController::PlaySearchSequence() {
    const AudioClipPtr tuning = DrawFrom(searchClips);
    // With no clip drawn, the search goes straight on to the music.
    if (tuning) {
        Play(tuning, false);
        co_await Seconds(tuning->Length());
    }
    PlayMusicTrack();
}

void RadioController::PlayMusicTrack() {
    // With no tracks the chain ends here, and the radio stays silent after the tuning clip.
    if (!musicTracks.empty()) Run(PlayRadioStation(Random().Pick(musicTracks)));
}

Routine RadioController::PlayRadioStation(AudioClipPtr clip) {
    Play(clip, false);
    // A source that cannot play would otherwise be asked for track after track within one frame.
    co_await NextFrame();
    co_await Until([this] { return !radioSource->IsPlaying(); });
    // Starts a fresh routine for the next track and lets this one end, so that waiting routines
    // don't pile up over a long drive.
    PlayMusicTrack();
}

void RadioController::Play(AudioClipPtr clip, bool loop) {
    radioSource->loop = loop;
    radioSource->Play(std::move(clip));
}

void RadioController::ChangeVolume(float volume) {
    radioSource->volume = volume;
}

void RadioControlPanel::VolumeChange() {
    // Also runs at the start, so the radio takes on the slider's value before anyone moves it.
    if (radioController) radioController->ChangeVolume(volumeSlider->Value());
}

void RadioControlTrigger::OnStart() {
    triggerCollider = Owner().Get<Collider>();
    // Without a canvas nothing is bound, and the collider stays as it was.
    if (!CharacterCanvas::Instance) return;
    CharacterCanvas::Instance->OnOpenRadioPanel.Add(this, &RadioControlTrigger::DeactiveCollider);
    CharacterCanvas::Instance->OnCloseRadioPanel.Add(this, &RadioControlTrigger::ActiveCollider);
}

void RadioControlTrigger::UseObject() {
    ObjectForUse::UseObject();
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveRadioControlPanel(true);
}

void RadioControlTrigger::ActiveCollider() {
    triggerCollider->SetEnabled(true);
    Log::Info("Activate Radio Trigger Collider");
}

void RadioControlTrigger::DeactiveCollider() {
    triggerCollider->SetEnabled(false);
    Log::Info("Deactivate Radio Trigger Collider");
}

}  // namespace ll
