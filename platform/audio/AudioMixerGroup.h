#pragma once

#include <memory>
#include <string>

namespace ll {

/// One fader for all the sources that are routed to it.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;  ///< 0..1
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace ll
