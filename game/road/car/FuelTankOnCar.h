#pragma once

#include "game/player/ObjectForUse.h"

namespace ll {

/// What the car's filler and the story's have in common: tipping the held canister into the tank.
class FuelFiller : public ObjectForUse {
public:
    static constexpr float kCanisterLitres = 2;

    std::string_view Prompt() const override { return "Pour it in"; }
    void ActiveCollider(bool isActive);

    void OnStart() override;

protected:
    /// A second later the fuel arrives and this very canister is gone, wherever it is by then.
    /// False when the hands are empty.
    bool FillCar();

private:
    Ref<Collider> fuelCollider;
};

/// The car's ordinary filler.
class FuelTankOnCar : public FuelFiller {
public:
    void UseObject() override;
};

}  // namespace ll
