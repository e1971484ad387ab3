/*
 * Acts out the handling of carried things by pressing keys and running frames, then reads back the
 * prompts, the slots, the object in hand and the tank. Offer puts something before the walker,
 * while Take also picks it up. Both give a reference that turns false once the object is
 * destroyed, which is how sales and pours are recognised. The last test mixes these actions at
 * random and compares the total of money and fuel before and after.
 */
#include <fmt/core.h>

#include "game/player/ObjectView.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerUsable.h"
#include "game/player/items/Items.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/House.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/FuelTankOnCar.h"
#include "game/road/props/TraderTrigger.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/math/RandomSource.h"
#include "platform/render/Outline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

using hands::Press;
using testing::Each;
using testing::ElementsAre;

class CarryingTest : public GameTest {
protected:
    CarryingTest() { Begin(); }

    // Drops the filler's height, then steps 1.5 m outward on whichever side of the van it sits: a
    // filler at x = -1 would put the walker at x = -2.5. The look comes last, as it depends on
    // where the walker stands.
    void FaceFiller() {
        const Vec3 filler = models::GetCamperFittings().filler.center;
        StandByVan(filler * Vec3{1, 0, 1} + kRight * (Sign(filler.x) * 1.5f));
        LookAt(*FindInScene<FuelTankOnCar>());
    }

    // A digit pressed alone selects a carried slot, so Tab has to come first for the 2 to mean a
    // weapon.
    static void DrawMachete() {
        Press(Key::Tab);
        Press(Key::Digit2);
    }
};

TEST_F(CarryingTest, AHouseHoldsACanisterForADryTankAndItCanBeTaken) {
    // An enemy at the house would have the robot break off to fight it, gun in hand.
    WaySpawnManager::Instance->spawnEnemyChancePercent = -1;
    // The highest level at which a house still holds a canister; the test with 2.01 covers the
    // other side of the limit. It is set before the travel, so that the house is met with the tank
    // already low.
    Litres() = 2;
    const auto* canister = TravelTo<House>().Owner().GetInChildren<FuelCanister>();
    ASSERT_NE(canister, nullptr);
    GoTo(*canister);
    EXPECT_TRUE(Shows("Take"));
    Press(Key::E);
    EXPECT_NE(HeldObject(), nullptr);
}

TEST_F(CarryingTest, ATakeIsOfferedForANearMissButNotForAWideOne) {
    for (const auto& [aside, offered] : {std::pair{0.14f, true}, {0.45f, false}}) {
        const Ref<PickableObject> item = Offer("watch");
        item->Owner().SetPosition(item->Owner().Position() + Eye().Right() * aside);
        RunFrames(2);
        EXPECT_EQ(Shows("Take"), offered) << aside;
        item->Owner().Destroy();
        RunFrames();
    }
}

TEST_F(CarryingTest, TheTakeKeyCountsOnTheFrameThatTheAimSlipsOffAndNotAfter) {
    for (const int framesOff : {0, 1}) {
        const Ref<PickableObject> item = Offer("watch");
        ASSERT_TRUE(Shows("Take"));
        item->Owner().SetPosition(item->Owner().Position() + Eye().Right() * 0.6f);
        // Running 0 frames lets E arrive on the very frame on which the aim is lost, and the watch
        // is still taken; one frame later it is not.
        RunFrames(framesOff);
        Press(Key::E);
        EXPECT_EQ(HeldObject() == item.Get(), framesOff == 0) << framesOff;
        if (item) item->Owner().Destroy();
        RunFrames();
    }
}

TEST_F(CarryingTest, HousesHoldNoCanisterAboveTwoLitres) {
    Litres() = 2.01f;
    EXPECT_EQ(TravelTo<House>().Owner().GetInChildren<FuelCanister>(), nullptr);
}

TEST_F(CarryingTest, SixTakesFillTheSlotsAndTheSeventhIsRefused) {
    for (const char* kind : {"watch", "fuel", "watch", "cube", "necklace", "tool box"}) Take(kind);
    EXPECT_FALSE(Shows("NoEmptySlot"));

    // The notice belongs to the refusal and not to full slots, as it was absent after the sixth
    // take. The refused bracelet has to stay interactable, or it could not be taken later.
    const auto extra = Take("bracelet");
    EXPECT_TRUE(Shows("NoEmptySlot"));
    EXPECT_TRUE(extra->Interactable());
    EXPECT_THAT(Slots(), ElementsAre("watch", "fuel", "watch", "cube", "necklace", "tool box"));
}

TEST_F(CarryingTest, ThrowingAndDroppingEmptyOnlyTheSelectedSlot) {
    const auto first = Take("watch");
    const auto second = Take("watch");
    // The latest take is the selected one, so T throws the second watch and leaves the first,
    // though both are of one kind. The selection stays on the emptied slot, so no throw is offered
    // until 1 is pressed.
    Press(Key::T);
    EXPECT_THAT(Slots(), ElementsAre("watch", "", "", "", "", ""));
    EXPECT_FALSE(Shows("Throw"));

    Press(Key::Digit1);
    EXPECT_EQ(HeldObject(), first);
    Press(Key::G);
    RunSeconds(3);
    EXPECT_THAT(Slots(), Each(""));
    EXPECT_LT(Distance(first->Owner().Position(), Walker().Position()), 1.5f);
    EXPECT_GT(Distance(second->Owner().Position(), Walker().Position()), 2.5f);
    EXPECT_NEAR(second->Owner().Position().y, Walker().Position().y, 1.5);
}

TEST_F(CarryingTest, WhatIsLetGoOfAtAWallStaysOnThisSideOfIt) {
    const auto canister = Take("fuel");
    Object& wall = Object::Create("Wall");
    // The wall shares the walker's rotation, so negative z in its own space is the walker's side.
    // Its centre is 0.45 m ahead and it is 0.1 m thick, which leaves 0.4 m before the near face.
    wall.SetPose(Walker().TransformPoint({0, 0, 0.45f}), Walker().Rotation());
    wall.Add<BoxCollider>().SetSize({10, 10, 0.1f});
    Press(Key::T);
    RunSeconds(2);
    EXPECT_LT(wall.InverseTransformPoint(canister->Owner().Position()).z, 0);
}

TEST_F(CarryingTest, AnObjectInFlightIsTakenOnceAndCanStillBeDropped) {
    const auto watch = Offer("watch");
    Press(Key::E);
    // Called directly as well as by key, so that a second take is attempted even if the aim no
    // longer finds the watch. Neither attempt may fill another slot.
    watch->Interact();
    Press(Key::E);
    EXPECT_THAT(Slots(), ElementsAre("watch", "", "", "", "", ""));

    Press(Key::G);
    RunSeconds(1);
    EXPECT_THAT(Slots(), Each(""));
    EXPECT_EQ(watch->Owner().Parent(), nullptr);
    EXPECT_LT(watch->Owner().Position().y, Eye().Position().y - 1);
}

TEST_F(CarryingTest, LookingStraightToAnotherObjectMovesTheOutline) {
    const auto aside = [this](float metres) { return Eye().Position() + Eye().Forward() + Eye().Right() * metres; };
    const Component* things[]{&items::Canister().Instantiate(aside(-0.9f)),
                              &items::Canister().Instantiate(aside(-0.3f)),
                              items::FirstAidKit().Instantiate(aside(0.3f)).Get<ItemFirstAid>(),
                              items::FirstAidKit().Instantiate(aside(0.9f)).Get<ItemFirstAid>()};
    for (const Component* seen : things) {
        LookAt(*seen);
        // Looks at all four after each turn: the old outline has to go as the new one appears,
        // leaving exactly one with a width above 0.
        for (const Component* thing : things) EXPECT_EQ(thing->Owner().Require<Outline>().width > 0, thing == seen);
    }
}

TEST_F(CarryingTest, WithAWeaponOutATakeGoesIntoItsSlotAndChoosingThatPutsTheWeaponAway) {
    DrawMachete();
    const auto watch = Take("watch");
    // A take must not interrupt the weapon: the watch is stored, but its object is inactive and
    // nothing counts as held.
    EXPECT_EQ(Slots()[0], "watch");
    EXPECT_EQ(HeldObject(), nullptr);
    EXPECT_FALSE(watch->Owner().IsActive());

    Press(Key::Digit1);
    EXPECT_FALSE(IsWeaponOut());
    EXPECT_TRUE(watch->Owner().IsActive());
    EXPECT_TRUE(Shows("Throw") && Shows("Drop"));
}

TEST_F(CarryingTest, TheTraderBuysValuablesAndLeavesTheFuel) {
    const Ref<PickableObject> sold[]{Take("bracelet"), Take("bracelet")};
    const auto canister = Take("fuel");
    WaySpawnManager::Instance->distanceBeforeTrader = 0;
    Use(TravelTo<TraderTrigger>());
    const auto receipt = [] { return hands::FindWidget("Receipt")->Require<Text>().GetText(); };
    EXPECT_EQ(receipt(), "");
    ASSERT_TRUE(hands::ClickWidget("Sell all valuables"));

    EXPECT_EQ(SavedData::Money(), 2 * Kind("bracelet").price);
    EXPECT_EQ(receipt(), fmt::format("Sold 2 valuables for {}$.", 2 * Kind("bracelet").price));
    RunFrames();
    EXPECT_FALSE(hands::FindWidget("Sell all valuables")->Require<Button>().interactable) << "nothing left to sell";
    EXPECT_THAT(receipt(), testing::StartsWith("Sold 2")) << "until he goes";
    // The sale empties slots in place: the canister stays in the third and, as the latest take, in
    // hand.
    EXPECT_THAT(Slots(), ElementsAre("", "", "fuel", "", "", ""));
    EXPECT_FALSE(sold[0] || sold[1]);
    EXPECT_EQ(HeldObject(), canister);

    ASSERT_TRUE(hands::ClickWidget("Close"));
    EXPECT_TRUE(Shows("Use"));
    Use(TravelTo<TraderTrigger>());
    RunFrames();
    EXPECT_EQ(receipt(), TradePanel::kNothingToSell);
}

TEST_F(CarryingTest, TheTraderIsSpokenToAcrossHisCounterAndFromEitherEndOfIt) {
    WaySpawnManager::Instance->distanceBeforeTrader = 0;
    const TraderTrigger& trader = TravelTo<TraderTrigger>();
    const Object& stall = trader.Owner();
    // In front, at the counter's ends and beside the side boards, about a pace away.
    const Vec3 kPlaces[] = {{0, 0, 3.6f}, {3.4f, 0, 2.6f}, {-3.4f, 0, 2.6f}, {3.6f, 0, 0.4f}, {-3.6f, 0, 0.4f}};
    for (const Vec3& place : kPlaces) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.z);
        StandAt(stall.TransformPoint(place));
        LookAt(stall.TransformPoint({0, 1.4f, 0}));
        EXPECT_EQ(Walker().GetInChildren<PlayerUsable>()->UsableObject(), &trader);
    }
}

TEST_F(CarryingTest, WhatLiesBesideTheTradersStallIsTakenFromWhereverItIsSeen) {
    WaySpawnManager::Instance->distanceBeforeTrader = 0;
    const Object& stall = TravelTo<TraderTrigger>().Owner();
    // Gives the first thing within 5 m of the stall, or an empty reference, which the assertion
    // below turns into a failure. The call of front only names a type and is not evaluated, so an
    // empty list does no harm.
    const auto nearStall = [&](const auto& found) {
        for (const auto& thing : found)
            if (Distance(thing->Owner().Position(), stall.Position()) < 5) return thing;
        return std::decay_t<decltype(found.front())>{};
    };
    // The canister is taken, and the first-aid kit used where it lies.
    const Ref<ObjectForInteract> canister = nearStall(FindAllInScene<ObjectForInteract>());
    const Ref<ObjectForUse> kit = nearStall(FindAllInScene<ItemFirstAid>());
    ASSERT_TRUE(canister && kit);
    const PlayerUsable& use = *Walker().GetInChildren<PlayerUsable>();
    for (const Object* thing : {&canister->Owner(), &kit->Owner()}) {
        // A pace away, from straight in front of the counter round to either side.
        for (const float degrees : {-80.0f, -40.0f, 0.0f, 40.0f, 80.0f}) {
            SCOPED_TRACE(testing::Message() << thing->Name() << " from " << degrees << " degrees");
            // Turns the stall's forward direction by the angle and goes 1.3 m that way from the
            // thing itself. The height is then replaced by the stall's, since the thing may lie
            // higher than the walker stands.
            Point place = thing->Position() + Flat(stall.TransformDirection(Yaw(degrees) * kForward) * 1.3f);
            place.y = stall.Position().y;
            StandAt(place);
            LookAt(thing->Position());
            if (thing == &kit->Owner()) {
                EXPECT_EQ(use.UsableObject(), kit.Get());
            } else {
                EXPECT_EQ(PlayerInteract::Instance->PointedObject(), canister.Get());
            }
        }
    }
}

TEST_F(CarryingTest, APourAddsTwoLitresUpToTheTanksSize) {
    FaceFiller();
    const float full = CarManagement::Instance->maxFuelTankCapacity;
    // The second case tests the cap: from one litre below full, two more would overshoot by one,
    // so the level has to stop at full.
    for (const auto& [before, after] : {std::pair{3.0f, 5.0f}, {full - 1, full}}) {
        Litres() = before;
        const auto canister = Take("fuel");
        Press(Key::F);
        EXPECT_EQ(Litres(), before);
        RunSeconds(1.1);
        EXPECT_EQ(Litres(), after);
        EXPECT_FALSE(canister);
        EXPECT_THAT(Slots(), Each(""));
    }
}

TEST_F(CarryingTest, TheFillerTakesNothingButACanister) {
    FaceFiller();
    Take("bracelet");
    Take("fuel");
    EXPECT_TRUE(Shows("Use"));
    // The first press of 1 changes from the canister to the bracelet; the second, on the slot
    // already selected, empties the hands.
    for (const char* held : {"the bracelet", "nothing"}) {
        Press(Key::Digit1);
        EXPECT_FALSE(Shows("Use")) << held;
    }
}

TEST_F(CarryingTest, APourConsumesTheCanisterItBeganWithWhateverTheHandsDoMeanwhile) {
    FaceFiller();
    const auto bracelet = Take("bracelet");
    // Each key disturbs the pour differently: 1 changes to the bracelet, 2 deselects the canister,
    // G drops and T throws. The tank must still go from 1 to 3 litres, and the bracelet must not
    // be used up in the canister's place.
    for (const Key meanwhile : {Key::Digit1, Key::Digit2, Key::G, Key::T}) {
        SCOPED_TRACE(KeyLabel(meanwhile));
        Litres() = 1;
        const auto canister = Take("fuel");
        Press(Key::F);
        Press(meanwhile);
        RunSeconds(1.1);
        EXPECT_EQ(Litres(), 3);
        EXPECT_FALSE(canister);
        EXPECT_TRUE(bracelet);
        EXPECT_THAT(Slots(), ElementsAre("bracelet", "", "", "", "", ""));
    }
}

/// What exists, wherever it is: money and the price of every valuable, and the fuel in the tank and in every canister.
struct Wealth {
    int money = SavedData::Money();
    float litres = FuelTankOf(PlayerCar())->fuelTankCapacity;

    Wealth() {
        // Inactive objects count too, since things carried but not in hand can be switched off and
        // would otherwise seem lost.
        for (const PickableObject* item : FindAllInScene<PickableObject>(Inactive::Include)) Add(*item);
    }

    void Add(const PickableObject& item) {
        money += items::KindOf(item.objectData).price;
        // A canister counts for the litres it holds, so a pour moves them into the tank without
        // changing the total.
        if (item.objectData == items::Fuel()) litres += FuelFiller::kCanisterLitres;
    }
};

TEST_F(CarryingTest, NoSequenceOfActionsPartsSlotsFromObjectsOrMakesSomethingFromNothing) {
    // Keeps pours from reaching the cap, where part of a canister would be lost and the totals
    // would no longer agree.
    CarManagement::Instance->maxFuelTankCapacity = 10000;
    FaceFiller();
    Wealth expected;
    // The fixed seed repeats the same sequence, so a failure reported at some step can be
    // reproduced.
    RandomSource dice(7);
    const char* const kinds[]{"fuel", "fuel", "watch", "watch", "tool box"};
    // Repeats weight the choice: E and F each fill three of the nine places, the other keys one
    // each.
    const Key keys[]{Key::E, Key::E, Key::E, Key::F, Key::F, Key::F, Key::G, Key::T, Key::Tab};
    std::vector<Ref<PickableObject>> offered;

    for (int step = 0; step < 3000; ++step) {
        const float roll = dice.Value();
        if (roll < 0.12f) {
            offered.push_back(Offer(dice.Pick(kinds)));
            expected.Add(*offered.back());
            Press(Key::E);
        } else if (roll < 0.16f) {
            InventoryPanel::Instance->SaleAllSalebleItems();
        } else if (roll < 0.2f) {
            // Clears the line of sight to the filler.
            for (PickableObject* item : offered) {
                // An item without a view is not being carried. Only its collider is switched off,
                // so the object still counts in the final total.
                if (item && !item->View()) item->Owner().Require<Collider>().SetEnabled(false);
            }
        } else {
            hands::Hold(roll < 0.5f ? DigitKey(dice.Range(1, 7)) : dice.Pick(keys));
            RunFrames();
            for (const Key key : keys) hands::Release(key);
            for (int digit = 1; digit <= 6; ++digit) hands::Release(DigitKey(digit));
        }
        RunFrames(dice.Range(1, 5));

        // One entry per slot, blank at first, so that empty slots are compared too: with a watch
        // and a canister carried, four blanks have to match. Order is ignored, and more carried
        // things than slots would make at throw.
        std::vector<std::string> carried(Slots().size());
        std::size_t count = 0;
        for (const PickableObject* item : offered) {
            if (item && item->View()) carried.at(count++) = item->objectData->uniqueName;
        }
        ASSERT_THAT(Slots(), testing::UnorderedElementsAreArray(carried)) << "step " << step;
        if (const PickableObject* held = HeldObject()) {
            ASSERT_TRUE(held->Owner().IsActive() && !IsWeaponOut()) << "step " << step;
            ASSERT_EQ(InventoryPanel::Instance->SelectedSlot()->GetObjectData(), held->objectData) << "step " << step;
        }
    }

    const Wealth actual;
    EXPECT_EQ(actual.money, expected.money);
    EXPECT_EQ(actual.litres, expected.litres);
    // Guards against an idle run, since the totals would also agree if nothing had been sold or
    // poured.
    EXPECT_GT(SavedData::Money(), 0);
    EXPECT_GT(Litres(), 10);
}

}  // namespace

}  // namespace ll
