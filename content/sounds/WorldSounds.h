#pragma once

#include "platform/audio/AudioClip.h"

/// The walker, and the things the walker handles.
namespace ll::sounds {

AudioClips GrassSteps();
AudioClips WoodSteps();
AudioClips ConcreteSteps();
AudioClipPtr GrassLanding();
AudioClipPtr WoodLanding();
AudioClipPtr ConcreteLanding();
AudioClipPtr Jump();

AudioClipPtr Grab();
AudioClipPtr Throw();
/// A thrown item coming down.
AudioClipPtr ItemThud();
AudioClipPtr ItemClank();
AudioClipPtr PourFuel();

AudioClipPtr CarDoorOpen();
AudioClipPtr CarDoorClose();
AudioClipPtr DrawerOpen();
AudioClipPtr DrawerClose();
AudioClipPtr ShelfOpen();
AudioClipPtr ShelfClose();
/// For a fridge or a locker.
AudioClipPtr MetalDoorOpen();
AudioClipPtr MetalDoorClose();
/// A yard gate swinging wide on rusty hinges.
AudioClipPtr GateOpen();

/// A bystander to themself: "mm-hm", a thoughtful "hmm", a sigh of a word.
AudioClips Murmurs();

/// Loops.
AudioClipPtr CeilingFan();
AudioClipPtr WindAmbience();

}  // namespace ll::sounds
