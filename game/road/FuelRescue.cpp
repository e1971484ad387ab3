#include "game/road/FuelRescue.h"

#include "game/player/PlayerStats.h"
#include "game/player/items/Items.h"
#include "game/road/House.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Engine.h"

namespace ll {

namespace {

/// A house this far outside the picture's edges, as a share of the screen, may still show a corner in it.
constexpr float kScreenMargin = 0.5f;

bool HoldsCanister(const Object& object) {
    return object.GetInChildren<FuelCanister>(Inactive::Include) != nullptr;
}

bool IsInSight(const Point& place) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 onScreen = camera->WorldToScreen(place);
    const Vec2 screen = World::Current().ScreenSize();
    const auto within = [](float at, float size) {
        return at > -kScreenMargin * size && at < (1 + kScreenMargin) * size;
    };
    return onScreen.z > 0 && within(onScreen.x, screen.x) && within(onScreen.y, screen.y);
}

}  // namespace

void FuelRescue::OnFrame() {
    VEXO_CarController* car = PlayerCar();
    const VEXO_FuelTank* tank = FuelTankOf(car);
    const VEXO_Engine* engine = car ? car->Engine() : nullptr;
    if (!tank || !engine) return;

    // Only the engine empties the tank: the story's own emptying, with the engine off, is not a van running dry.
    if (tank->fuelTankCapacity > 0) {
        isWaiting = false;
    } else if (wasBurning) {
        isWaiting = true;
    }
    wasBurning = engine->engineRunning && tank->fuelTankCapacity > 0;
    if (!isWaiting) return;

    if (IsAnyCanisterAbout()) {
        isWaiting = false;
    } else if (House* house = ChooseHouse(car->Owner().Position())) {
        if (house->Owner().IsActiveSelf()) {
            house->SpawnFuel();
        } else {
            // Loot as when the road opens a house, and with the tank this low a canister among it.
            house->Owner().SetActive(true);
            house->SpawnItems();
        }
        PointOutCanister(*house);
        isWaiting = false;
    }
}

void FuelRescue::PointOutCanister(const House& house) const {
    FuelCanister* canister = house.Owner().GetInChildren<FuelCanister>();
    if (!canister || !pointOut) return;
    // On the marker that shows only while the canister lies, so that the mark goes with the first take.
    pointOut(canister->lyingMarker ? *canister->lyingMarker : canister->Owner());
}

bool FuelRescue::IsAnyCanisterAbout() {
    if (PlayerStats::Instance && HoldsCanister(PlayerStats::Instance->Owner())) return true;
    if (const VEXO_CarController* car = PlayerCar(); car && HoldsCanister(car->Owner())) return true;
    if (!WaySpawnManager::Instance) return false;
    return std::ranges::any_of(WaySpawnManager::Instance->ActualPieces(), [](const Ref<WayPiece>& piece) {
        return piece && piece->Owner().GetInChildren<FuelCanister>() != nullptr;
    });
}

House* FuelRescue::ChooseHouse(const Point& van) {
    if (!WaySpawnManager::Instance) return nullptr;
    House* nearest = nullptr;
    double nearestDistance = 0;
    for (const Ref<WayPiece>& piece : WaySpawnManager::Instance->ActualPieces()) {
        if (!piece) continue;
        for (const Ref<House>& house : piece->Owner().GetAllInChildren<House>(Inactive::Include)) {
            const Point place = house->Owner().Position();
            if (!house->Owner().IsActiveSelf() && IsInSight(place)) continue;
            const double distance = Distance(place, van);
            if (nearest && distance >= nearestDistance) continue;
            nearest = house.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace ll
