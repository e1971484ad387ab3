#include "game/shell/BackgroundCanvas.h"

#include <fmt/core.h>

#include "game/road/WayDistanceManager.h"
#include "game/road/car/CarManagement.h"
#include "game/shell/FirstInstance.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {
namespace {

int Metres() {
    return WayDistanceManager::Instance ? WayDistanceManager::Instance->WayDistance() : 0;
}

}  // namespace

std::string BackgroundCanvas::WayDistance() const {
    return fmt::format("{} m", Metres());
}

void BackgroundCanvas::OnCreate() {
    if (ClaimInstance(*this)) Run(WaitInitialize());
}

void BackgroundCanvas::OnFrame() {
    ShowDistance();
    // A debug key, in every build.
    if (VEXO_FuelTank* tank = FuelTankOf(car); tank && Input::WasPressed(Key::V)) tank->fuelTankCapacity -= 1;
}

void BackgroundCanvas::OnLateFrame() {
    if (const VEXO_FuelTank* tank = FuelTankOf(car)) fuelSlider->SetValue(tank->FillAmountNow());
}

Routine BackgroundCanvas::WaitInitialize() {
    co_await Until([] { return VEXO_SceneManager::Instance().activePlayerVehicle != nullptr; });
    car = VEXO_SceneManager::Instance().activePlayerVehicle;
    SetFuelRange();
}

/// The tank's level is read only in OnLateFrame: until the tank's OnStart its full level is not yet known, and until
/// its first OnFrame its fill amount still reads full.
void BackgroundCanvas::SetFuelRange() {
    fuelSlider->SetRange(0, 1);
    isInitialize = true;
}

void BackgroundCanvas::ShowDistance() {
    if (shownDistance == Metres()) return;
    shownDistance = Metres();
    carDistanceText->SetText("Distance: " + WayDistance());
}

}  // namespace ll
