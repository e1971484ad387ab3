/*
 * Keeps the enabled listeners in the AudioSystem's list in the order of their enabling, newest
 * last.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/detail/AudioSystem.h"
#include "platform/core/World.h"

namespace ll {

void AudioListener::OnEnable() {
    Service<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Service<AudioSystem>().listeners, this);
}

}  // namespace ll
