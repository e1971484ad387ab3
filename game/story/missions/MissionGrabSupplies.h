#pragma once

#include "game/player/ObjectForUse.h"
#include "game/player/items/PickableObject.h"
#include "game/story/Mission.h"

namespace ll {

class SuppliesBox;
class SuppliesPlaceTrigger;

/// Carry the box of supplies to its place in the car.
class MissionGrabSupplies : public Mission {
public:
    Ref<SuppliesBox> suppliesBox;
    Ref<SuppliesPlaceTrigger> placeTrigger;

    void ChangeStuffOnMissionComplete() override;

    void OnFrame() override;

private:
    void SetUp() override;
    void CleanUp() override;
    void CheckBoxInHands(const ObjectData* data);

    bool isTakeBox = false;
};

class SuppliesBox : public PickableObject {
public:
    Ref<Object> indicator;
    Ref<Collider> col;

    void SetStartState();
    void SetTakenState();
    /// Uses the box up if it is in the hands.
    void SetPlacedState();
};

class SuppliesPlaceTrigger : public ObjectForUse {
public:
    Ref<MissionGrabSupplies> mission;
    Ref<Object> supplies;  ///< the box as it stands in the car
    Ref<Collider> col;
    Ref<Object> indicator;

    void SetActiveState();
    void SetCompleteState();
    std::string_view Prompt() const override { return "Put it down"; }
    void UseObject() override;
};

}  // namespace ll
