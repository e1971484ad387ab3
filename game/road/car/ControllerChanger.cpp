#include "game/road/car/ControllerChanger.h"

#include "game/shell/AdsTimer.h"
#include "game/shell/CarCanvas.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

namespace {

constexpr float kFastestExit = 3;  // km/h

}  // namespace

void ControllerChanger::OnStart() {
    rb = player->Get<RigidBody>();
    isInCar = false;
    car->canControl = false;
    carCamera->Owner().SetActive(false);
    carCanvas->SetActive(false);
}

void ControllerChanger::OnFrame() {
    if (isInCar) CheckSpeed();
}

void ControllerChanger::ChangeController(bool inCar) {
    if (inCar) {
        GetIn();
    } else {
        GetOut();
    }
    if (AdsTimer::Instance) AdsTimer::Instance->ShowDelayInterstitial();
}

void ControllerChanger::GetIn() {
    car->canControl = true;
    if (!car->engineRunning) car->StartEngine();
    carCamera->Owner().SetActive(true);
    carCamera->SetTarget(car);
    carCanvas->SetActive(true);

    rb->SetPosition(playerSitPoint->Position());
    player->SetParent(playerSitPoint);
    player->SetActive(false);
    playerCanvas->SetActive(false);

    OnPlayerEnterCar.Raise();
    isInCar = true;
}

void ControllerChanger::GetOut() {
    car->canControl = false;
    carCamera->Owner().SetActive(false);
    carCanvas->SetActive(false);

    while (!playerSitPoint->Children().empty()) playerSitPoint->Children().front()->SetParent(nullptr);
    player->SetActive(true);
    rb->SetRotation({});
    playerCanvas->SetActive(true);

    OnPlayerExitCar.Raise();
    isInCar = false;
    rb->SetPosition(playerSitPoint->Position());
}

void ControllerChanger::CheckSpeed() {
    if (!CarCanvas::Instance) return;
    CarCanvas::Instance->ActiveExitCarButton(car->IsGrounded() && car->speed <= kFastestExit && !car->reversingNow);
}

void ControllerChanger::ActivePlayerControls(bool active) {
    if (playerControls) playerControls->SetActive(active);
}

bool IsPlayerInCar() {
    return ControllerChanger::Instance && ControllerChanger::Instance->isInCar;
}

}  // namespace ll
