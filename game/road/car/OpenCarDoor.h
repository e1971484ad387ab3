#pragma once

#include "game/player/ObjectForUse.h"

namespace ll {

class BoxCollider;
class Collider;

/// Swings a door of the car open or shut about its upright axis. A swinging door passes through the walker rather than
/// shove him along its arc, and it is solid again once it has come to rest and he is out of its way.
class OpenCarDoor : public ObjectForUse {
public:
    Ref<Object> door;  ///< unturned while shut; its box collider is the door's body
    bool isOpened = false;
    float openYaw = -90;  ///< degrees about its hinge, from shut to wide open

    std::string_view Prompt() const override { return isOpened ? "Close" : "Open"; }
    void UseObject() override { OpenDoor(); }
    void OpenDoor();

    void OnFrame() override;

private:
    bool WalkerInTheWay(const BoxCollider& body) const;

    JobId swing{};
    bool resting = false;  ///< the swing is over, and the door waits for the walker to step clear
};

/// The driver's seat: using it gets the player in.
class SitInCarTrigger : public ObjectForUse {
public:
    std::string_view Prompt() const override { return "Drive"; }
    void UseObject() override;
};

/// A cab door, from outside: it seats the player as the seat does, and only while the seat may be taken. A van
/// parked with its side door against a fence or a wall is then never shut to the walker who got out over it.
class CabDoorTrigger : public ObjectForUse {
public:
    Ref<Collider> seat;

    std::string_view Prompt() const override { return "Drive"; }
    void UseObject() override;
    void OnFrame() override;
};

}  // namespace ll
