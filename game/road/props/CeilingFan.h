#pragma once

#include "game/player/ObjectForUse.h"

namespace ll {

class AudioSource;

/// A fan that each use switches on or off.
class CeilingFan : public ObjectForUse {
public:
    Vec3 rotateSpeed;  ///< degrees a frame about its own axes
    Ref<AudioSource> fanSound;
    bool isActive = false;

    std::string_view Prompt() const override { return isActive ? "Switch off" : "Switch on"; }
    void UseObject() override;

    void OnFrame() override;
};

}  // namespace ll
