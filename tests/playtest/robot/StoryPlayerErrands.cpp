/*
 * Drives the van along the road, decides where a stop pays, and then does on foot what is worth
 * doing around it. Survey adds what lies on the newest road piece to errands; NextStop picks the
 * nearest stop ahead from that list, and Journey drives there and calls RunErrands. Worth is
 * judged anew at each question from fuel, health, slots and story, so a thing passed over now may
 * count later. An errand leaves the list before it is run, so it is not tried twice.
 */
#include <fmt/core.h>

#include "content/items/Items.h"
#include "content/story/Story.h"
#include "game/player/PlayerStats.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/items/Items.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/car/FuelTankOnCar.h"
#include "game/road/props/TraderTrigger.h"
#include "game/story/Mission.h"
#include "game/story/MissionManager.h"
#include "game/story/missions/MissionFixRadio.h"
#include "platform/physics/Collider.h"
#include "tests/playtest/robot/StoryPlayer.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

using namespace senses;

namespace {

/// How far up and down the road the walker goes from the van, m.
constexpr double kWalkingRange = 25;
/// No story is this long, m.
constexpr double kEndOfPatience = 60000;
constexpr int kHurt = 50;
/// For a can and the transistor.
constexpr int kSlotsKeptFree = 2;

double VanZ() {
    return Van().Owner().Position().z;
}

int CountSlots(bool (*counts)(const InventoryItem&)) {
    const auto& slots = InventoryPanel::Instance->Slots();
    return static_cast<int>(
        std::ranges::count_if(slots, [counts](const InventoryItem* slot) { return counts(*slot); }));
}

int FreeSlots() {
    return CountSlots([](const InventoryItem& slot) { return slot.IsEmpty(); });
}

// Counts slots, not pieces; a null item casts to null and so counts as nothing.
int Valuables() {
    return CountSlots([](const InventoryItem& slot) { return !!dynamic_cast<const ISaleble*>(slot.ItemInHand()); });
}

// A whole can must fit: a tank of 60 takes a can of 20 with 40 left in it, but not with 41.
bool TankHasRoom() {
    const CarManagement& car = *CarManagement::Instance;
    return car.GetRemainingFuel() + FuelFiller::kCanisterLitres <= car.maxFuelTankCapacity;
}

bool IsWorthAStop(const Object& errand) {
    if (errand.Get<FuelCanister>()) return TankHasRoom();
    if (errand.Get<ItemFirstAid>()) return PlayerStats::Instance->PlayerHealth() <= kHurt;
    if (errand.Get<TraderTrigger>()) return Valuables() > 0;
    return errand.Get<RadioTransistor>() &&
           !MissionManager::Instance->GetCurrentMission(story::kFindRadioDetail)->IsFinished();
}

// A valuable alone does not stop the van, and is worth a walk only with three or more slots free.
bool IsWorthAWalk(const Object& errand) {
    return IsWorthAStop(errand) || (errand.Get<SalebleItem>() && FreeSlots() > kSlotsKeptFree);
}

/// Several things may be left at one loot point, and then the largest hides the smaller ones: it is the one to lift
/// first.
const Object* CoverOf(const Object& item) {
    constexpr float kSamePoint = 0.15f;  // m
    const auto sizeOf = [](const Object& thing) { return Length(thing.Require<Collider>().LocalBounds().Size()); };
    const Object* cover = nullptr;
    for (const PickableObject* other : FindAllInScene<PickableObject>()) {
        const Object& thing = other->Owner();
        // Strictly larger, so a thing never covers itself or an equal, and the recursion in
        // Collect comes to an end.
        if (Distance(thing.Position(), item.Position()) < kSamePoint && sizeOf(thing) > sizeOf(cover ? *cover : item))
            cover = &thing;
    }
    return cover;
}

}  // namespace

bool StoryPlayer::Journey(const Mission& mission) {
    while (!mission.IsFinished()) {
        if (!robot.Board()) return false;
        if (VanZ() > kEndOfPatience) return robot.Fail("drives on and on in vain");
        // Must come before the drive: NextStop surveys the newest piece, and until that is done
        // hasNews would be true at once.
        const std::optional<double> stop = NextStop();
        const auto hasNews = [&] {
            return mission.IsFinished() || surveyed != WaySpawnManager::Instance->GetLastWayPiece();
        };
        constexpr double kBrakingWay = 120;  // m
        // Breaks off 120 m short, at 780 for a stop at 900, and leaves the rest to DriveTo. With
        // no stop known, only news meets the condition.
        if (!robot.DriveUntil([&] { return hasNews() || (stop && VanZ() > *stop - kBrakingWay); })) return false;
        if (hasNews()) continue;
        ++tally.stops;
        if (!robot.DriveTo(*stop) || !robot.GetOut() || !RunErrands()) return false;
    }
    return true;
}

void StoryPlayer::Survey() {
    const WayPiece* newest = WaySpawnManager::Instance->GetLastWayPiece();
    if (surveyed == newest) return;
    surveyed = newest;
    std::erase(errands, nullptr);
    const Object& piece = newest->Owner();
    for (const PickableObject* item : piece.GetAllInChildren<PickableObject>()) errands.emplace_back(item->Owner());
    for (const ItemFirstAid* kit : piece.GetAllInChildren<ItemFirstAid>()) errands.emplace_back(kit->Owner());
    if (const TraderTrigger* trader = piece.GetInChildren<TraderTrigger>()) errands.emplace_back(trader->Owner());
}

std::optional<double> StoryPlayer::NextStop() {
    Survey();
    std::optional<double> nearest;
    for (const Object* errand : errands) {
        if (!errand || errand->Position().z < VanZ() || !IsWorthAStop(*errand)) continue;
        nearest = std::min(errand->Position().z, nearest.value_or(errand->Position().z));
    }
    return nearest;
}

bool StoryPlayer::RunErrands() {
    Survey();
    const auto cost = [](const Object* errand) {
        const bool counts = errand && std::abs(errand->Position().z - VanZ()) < kWalkingRange && IsWorthAWalk(*errand);
        return counts ? Distance(errand->Position(), Feet()) : std::numeric_limits<float>::infinity();
    };
    // Nearest to the feet first. Infinity marks what is too far or not worth it now; once even the
    // least cost is infinite, the rest stays listed for a later stop.
    while (!errands.empty()) {
        const auto next = std::ranges::min_element(errands, {}, cost);
        if (std::isinf(cost(*next))) break;
        const Object& errand = **next;
        // Collect erases from the same vector, so the iterator must not be used past this point.
        errands.erase(next);
        if (!RunErrand(errand)) return false;
    }
    return Refuel();
}

bool StoryPlayer::RunErrand(const Object& errand) {
    if (errand.Get<TraderTrigger>()) return Trade(errand);
    if (errand.Get<PickableObject>()) return Collect(errand);
    ++tally.kitsUsed;
    return robot.Use(errand);
}

bool StoryPlayer::Collect(const Object& item) {
    while (const Object* cover = CoverOf(item)) {
        // What is not worth a stop is not worth lifting its cover for either; leaving it is no
        // failure.
        if (!IsWorthAStop(item)) return true;
        std::erase(errands, cover);
        if (!Collect(*cover)) return false;
    }
    // With no slot free, pouring a carried can into the tank may empty one.
    return (FreeSlots() > 0 || Refuel()) && robot.Take(item);
}

bool StoryPlayer::Trade(const Object& trader) {
    constexpr double kHagglingSeconds = 1;
    // Counted before the sale, while the slots still hold the goods.
    tally.itemsSold += Valuables();
    if (!robot.Use(trader)) return false;
    robot.Wait(kHagglingSeconds);
    return robot.Press("Sell all valuables") && robot.Press("Close") &&
           (Valuables() == 0 || robot.Fail("could not sell to the trader"));
}

bool StoryPlayer::Refuel() {
    while (SlotOf(items::Fuel()) && TankHasRoom()) {
        // A freed slot is the sign that the can has been poured, so the free ones are counted
        // before Use.
        const int freeBefore = FreeSlots();
        if (!robot.Use(Van().Owner().GetInChildren<FuelTankOnCar>()->Owner(), items::Fuel())) return false;
        if (!robot.WaitFor("the pour", [freeBefore] { return FreeSlots() > freeBefore; })) return false;
        ++tally.cansPoured;
    }
    return true;
}

}  // namespace ll
