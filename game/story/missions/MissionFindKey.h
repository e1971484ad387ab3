/*
 * Declares a mission and the key that finishes it, each holding a reference to the other.
 */
#pragma once

#include "game/player/ObjectForUse.h"
#include "game/story/Mission.h"

namespace ll {

class KeyOnCar;

/// Pick up the car's key.
class MissionFindKey : public Mission {
public:
    Ref<KeyOnCar> key;

    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
};

class KeyOnCar : public ObjectForUse {
public:
    // May be null: the key can then still be taken, but finishes nothing.
    Ref<MissionFindKey> mission;
    Ref<Object> indicator;
    Ref<Collider> col;

    void SetActiveState();
    std::string_view Prompt() const override { return "Take the key"; }
    void UseObject() override;
};

}  // namespace ll
