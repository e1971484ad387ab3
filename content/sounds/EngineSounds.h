#pragma once

#include "platform/audio/AudioClip.h"

namespace ll::sounds {

/// The engine speeds that the layers sound like at pitch 1.
inline constexpr float kIdleLayerRpm = 900;
inline constexpr float kLowLayerRpm = 2100;
inline constexpr float kMedLayerRpm = 3600;
inline constexpr float kHighLayerRpm = 5400;

/// The layers' loops, on and off load.
AudioClipPtr EngineIdleOn();
AudioClipPtr EngineIdleOff();
AudioClipPtr EngineLowOn();
AudioClipPtr EngineLowOff();
AudioClipPtr EngineMedOn();
AudioClipPtr EngineMedOff();
AudioClipPtr EngineHighOn();
AudioClipPtr EngineHighOff();

AudioClipPtr EngineStart();
/// For an engine that is running from the first turn of the key.
AudioClipPtr EngineQuickStart();
AudioClips ExhaustPops();
AudioClips BlowOffs();
/// Loops.
AudioClipPtr Turbo();
AudioClipPtr Nos();

}  // namespace ll::sounds
