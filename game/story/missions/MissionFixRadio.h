/*
 * Declares a mission and the usable object that sets off its scene, each holding a reference to
 * the other. The mission switches the trigger on and off, and the trigger calls back when used.
 */
#pragma once

#include "game/player/ObjectForUse.h"
#include "game/player/items/PickableObject.h"
#include "game/story/Mission.h"
#include "platform/audio/AudioClip.h"

namespace ll {

class AudioSource;

/// Put the transistor into the radio and hear the broadcast out.
class MissionFixRadio : public Mission {
public:
    Ref<Object> radioFixTrigger;
    Ref<Object> normalRadioTrigger;  ///< takes over afterwards
    Ref<AudioSource> radioSource;
    AudioClipPtr broadcast;

    void FixRadioWithTransistor();
    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
    // The swap sets fixed states, so running it twice ends the same way.
    void CleanUp() override { ChangeStuffOnMissionComplete(); }
    Routine FixProcess();
};

class RadioFixTrigger : public ObjectForUse {
public:
    Ref<MissionFixRadio> missionFixRadio;

    std::string_view Prompt() const override { return "Fit the transistor"; }
    void UseObject() override;
};

class RadioTransistor : public PickableObject {};

}  // namespace ll
