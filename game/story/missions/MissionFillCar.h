#pragma once

#include "game/player/items/PickableObject.h"
#include "game/road/car/FuelTankOnCar.h"
#include "game/story/Mission.h"

namespace ll {

class StartCanister;
class StartFillCarTrigger;

/// Pour two canisters, one after the other, into the filler below this mission.
class MissionFillCar : public Mission {
public:
    const ObjectData* canisterData = nullptr;
    Ref<StartCanister> canister1;
    Ref<StartCanister> canister2;
    Ref<Object> originFillTrigger;  ///< the car's ordinary filler, which takes over afterwards

    /// Told at the start of each pour how many that makes.
    void CheckCanisters(int amount);
    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
    void CleanUp() override;
    void ChekCanisterTaken(const ObjectData* data);
    void HandOverToOrdinaryFiller();
    Routine WaitFinishMission();

    Ref<StartFillCarTrigger> fillCarTrigger;
};

/// A canister that cannot be taken until its turn comes.
class StartCanister : public PickableObject {
public:
    Ref<Object> indicator;
    Ref<Collider> canCollider;

    void SetStartState();
    void SetReadyState();
    void SetTakenState();

    void OnStart() override { SetStartState(); }
};

class StartFillCarTrigger : public FuelFiller {
public:
    Ref<Object> indicator;

    void ActiveIndicator(bool isActive);
    void CheckCanistersAmount();
    void UseObject() override;

    void OnStart() override;

private:
    Ref<MissionFillCar> mission;
    int canistersAmount = 0;
};

}  // namespace ll
