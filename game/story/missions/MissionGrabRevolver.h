#pragma once

#include "game/player/ObjectForUse.h"
#include "game/story/Mission.h"

namespace ll {

class StartFirstAid;
class StartRevolver;

/// Pick up the colt, then use the first-aid kit. Only then can the driver's seat be taken.
class MissionGrabRevolver : public Mission {
public:
    Ref<StartRevolver> revolver;
    Ref<StartFirstAid> firstAid;
    Ref<Collider> stearingWheelCol;
    std::string missionValues2;  ///< the progress line once the gun is taken

    void GunTaken();
    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
    void CleanUp() override;
};

/// The colt where it lies.
class StartRevolver : public ObjectForUse {
public:
    Ref<MissionGrabRevolver> mission;
    Ref<Collider> revCollider;
    Ref<Object> indicator;

    void SetStartState();
    std::string_view Prompt() const override { return "Take the Colt"; }
    void UseObject() override;
};

class StartFirstAid : public ObjectForUse {
public:
    Ref<MissionGrabRevolver> mission;
    Ref<Collider> aidCollider;
    Ref<Object> indicator;
    int healAmount = 50;

    void SetStartState();
    std::string_view Prompt() const override { return "Use first aid"; }
    void UseObject() override;
};

}  // namespace ll
