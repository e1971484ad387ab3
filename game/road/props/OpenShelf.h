#pragma once

#include "game/player/ObjectForUse.h"
#include "platform/audio/AudioClip.h"

namespace ll {

/// A piece of furniture that each use opens or shuts.
class OpenShelf : public ObjectForUse {
public:
    bool isOpened = false;
    Vec3 closePosition;
    Vec3 openPosition;
    bool isUniqueSound = false;  ///< prefer the two clips below to the sound manager's
    AudioClipPtr openSound;
    AudioClipPtr closeSound;

    std::string_view Prompt() const override { return isOpened ? "Close" : "Open"; }
    void UseObject() override { OpenDoor(); }
    void OpenDoor();
    void PlayOpenSound() const;
    void PlayCloseSound() const;

private:
    virtual JobId TweenTo(const Vec3& position, float seconds) = 0;
    virtual void PlayCommonSound(bool opening) const = 0;

    JobId motion{};
};

/// A drawer: the two positions are local positions.
class OpenShelfMove : public OpenShelf {
    JobId TweenTo(const Vec3& position, float seconds) override;
    void PlayCommonSound(bool opening) const override;
};

/// A hinged door: the two positions are local angles in degrees.
class OpenShelfRotate : public OpenShelf {
    JobId TweenTo(const Vec3& position, float seconds) override;
    void PlayCommonSound(bool opening) const override;
};

}  // namespace ll
