/*
 * Access to the interface's short clips, which are made once and shared.
 */
#pragma once

#include "platform/audio/AudioClip.h"

namespace ll::sounds {

AudioClipPtr ButtonClick();
AudioClipPtr SliderTick();
AudioClipPtr Money();
AudioClipPtr MissionStart();
AudioClipPtr MissionFinish();

}  // namespace ll::sounds
