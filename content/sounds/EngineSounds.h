#pragma once

#include "platform/audio/AudioClip.h"

namespace ll::sounds {

/// The engine loops, on and off load. Each is made at the engine speed that its layer's default window plays at
/// pitch 1.
AudioClipPtr EngineIdleOn();
AudioClipPtr EngineIdleOff();
AudioClipPtr EngineLowOn();
AudioClipPtr EngineLowOff();
AudioClipPtr EngineMedOn();
AudioClipPtr EngineMedOff();
AudioClipPtr EngineHighOn();
AudioClipPtr EngineHighOff();

AudioClipPtr EngineStart();
AudioClips ExhaustPops();
AudioClips BlowOffs();
/// Loops.
AudioClipPtr Turbo();
AudioClipPtr Nos();

}  // namespace ll::sounds
