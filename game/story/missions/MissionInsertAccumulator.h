#pragma once

#include "game/player/ObjectForUse.h"
#include "game/player/items/PickableObject.h"
#include "game/story/Mission.h"

namespace ll {

class AccumulatorInsertTrigger;
class ItemAccumulator;

/// Carry the battery to the car. The car's tank is emptied when this starts.
class MissionInsertAccumulator : public Mission {
public:
    const ObjectData* accumulatorData = nullptr;
    Ref<ItemAccumulator> accumItem;
    Ref<AccumulatorInsertTrigger> insertTrigger;

    void FinishMission() override;
    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
    void CleanUp() override;
    void CheckItemInHand(const ObjectData* data);
};

class ItemAccumulator : public PickableObject {
public:
    Ref<Object> indicator;
    Ref<Collider> itemCol;

    void SetActiveState();
    void SetTakenState();
};

/// Where the battery goes. It lies below its mission.
class AccumulatorInsertTrigger : public ObjectForUse {
public:
    Ref<Collider> triggerCol;
    Ref<Object> indicator;
    Ref<Object> installed;  ///< the battery as it sits in the car, if it can be seen there

    void SetActiveState();
    void SetCompleteState();
    void CompleteMisiion();
    std::string_view Prompt() const override { return "Fit the battery"; }
    void UseObject() override;

    void OnStart() override;

private:
    Ref<MissionInsertAccumulator> mission;
};

}  // namespace ll
