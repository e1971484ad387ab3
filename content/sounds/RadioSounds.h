#pragma once

#include "platform/audio/AudioClip.h"

namespace ll::sounds {

/// Loops.
AudioClipPtr RadioStatic();
/// The dial being turned.
AudioClips RadioSearches();
AudioClips RadioTunes();
/// A voice that almost comes through the static; lasts 9 s.
AudioClipPtr Broadcast();

/// A slow guitar for the menu. Loops.
AudioClipPtr MenuTheme();

}  // namespace ll::sounds
