#pragma once

#include "platform/audio/AudioClip.h"

/// All of a car but its engine.
namespace ll::sounds {

AudioClips GearChanges();
AudioClips Crashes();
AudioClipPtr SuspensionBump();
AudioClipPtr Indicator();
AudioClipPtr TyreDeflate();
AudioClipPtr TyreInflate();

/// Loops.
AudioClipPtr ReverseWhine();
AudioClipPtr CarWind();
AudioClipPtr BrakeSqueal();
AudioClipPtr FlatTyre();
AudioClipPtr SkidAsphalt();
AudioClipPtr SkidGrass();
/// For sand and dirt too.
AudioClipPtr SkidGravel();

}  // namespace ll::sounds
