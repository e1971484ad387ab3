#pragma once

#include "game/player/ObjectForUse.h"
#include "game/player/items/PickableObject.h"

namespace ll {

/// What a trader pays for. It is asked of a kind's catalogue template, not of the carried object.
class ISaleble {
public:
    virtual int GetPrice() const = 0;
    /// Pays the price into the player's money.
    virtual void SaleItem() const = 0;

protected:
    ~ISaleble() = default;
};

class SalebleItem : public PickableObject, public ISaleble {
public:
    int price = 0;

    int GetPrice() const override { return price; }
    void SaleItem() const override;
};

class ItemBracelet : public SalebleItem {};
class ItemJewelryBox : public SalebleItem {};
class ItemToolBox : public SalebleItem {};
class ItemWatch : public SalebleItem {};
class Necklace : public SalebleItem {};
class TestCube : public SalebleItem {};

/// Poured into the car, never sold.
class FuelCanister : public PickableObject {};

/// A first-aid kit, used up where it lies.
class ItemFirstAid : public ObjectForUse {
public:
    int healAmount = 50;

    std::string_view Prompt() const override { return "Use first aid"; }
    void UseObject() override;
};

}  // namespace ll
