/*
 * Declares a one-step mission and its pickup, linked both ways: the mission arms the pickup
 * through startAxe, and the pickup reports back through its own mission reference when used.
 */
#pragma once

#include "game/player/ObjectForUse.h"
#include "game/story/Mission.h"

namespace ll {

class StartAxe;

/// Pick up the machete.
class MissionGrabAxe : public Mission {
public:
    Ref<StartAxe> startAxe;

    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
    void CleanUp() override;
};

/// The machete where it lies.
class StartAxe : public ObjectForUse {
public:
    Ref<MissionGrabAxe> mission;
    Ref<Collider> axeCollider;
    Ref<Object> indicator;

    void SetStartState();
    std::string_view Prompt() const override { return "Take the machete"; }
    void UseObject() override;
};

}  // namespace ll
