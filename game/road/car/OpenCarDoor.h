#pragma once

#include "game/player/ObjectForUse.h"

namespace ll {

/// Swings a door of the car open or shut about its upright axis.
class OpenCarDoor : public ObjectForUse {
public:
    Ref<Object> door;  ///< unturned while shut
    bool isOpened = false;
    float openYaw = -90;  ///< degrees about its hinge, from shut to wide open

    std::string_view Prompt() const override { return isOpened ? "Close" : "Open"; }
    void UseObject() override { OpenDoor(); }
    void OpenDoor();

private:
    JobId swing{};
};

/// The driver's seat: using it gets the player in.
class SitInCarTrigger : public ObjectForUse {
public:
    std::string_view Prompt() const override { return "Drive"; }
    void UseObject() override;
};

}  // namespace ll
