/*
 * Turns the radio repair into a timed scene. Using the trigger starts a coroutine that takes the
 * player's controls away, plays the broadcast, waits two more seconds, then hands the controls
 * back and finishes the mission.
 */
#include "game/story/missions/MissionFixRadio.h"

#include "game/player/PlayerObjectHolder.h"
#include "game/road/car/ControllerChanger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace ll {

void MissionFixRadio::SetUp() {
    radioFixTrigger->SetActive(true);
}

void MissionFixRadio::FixRadioWithTransistor() {
    Run(FixProcess());
}

Routine MissionFixRadio::FixProcess() {
    constexpr float kSilenceSeconds = 2;
    ControllerChanger::Instance->ActivePlayerControls(false);
    radioSource->Play(broadcast);
    // Polls the source instead of counting the clip's length, so the pause below starts only once
    // playback has stopped.
    co_await Until([this] { return !radioSource->IsPlaying(); });
    co_await Seconds(kSilenceSeconds);
    ControllerChanger::Instance->ActivePlayerControls(true);
    FinishMission();
}

void MissionFixRadio::ChangeStuffOnMissionComplete() {
    radioFixTrigger->SetActive(false);
    normalRadioTrigger->SetActive(true);
}

void RadioFixTrigger::UseObject() {
    missionFixRadio->FixRadioWithTransistor();
    PlayerObjectHolder::Instance->DestroyObject();
    ObjectForUse::UseObject();
}

}  // namespace ll
