#include "game/road/car/ControllerChanger.h"

#include "game/shell/AdsTimer.h"
#include "game/shell/CarCanvas.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

namespace {

constexpr float kFastestExit = 3;       // km/h
constexpr float kWalkerRoom = 0.3f;     ///< m, the walker's radius
constexpr float kStepToDoorway = 0.5f;  ///< m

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
    CarCanvas::Instance->ActiveExitCarButton(car->IsGrounded() && car->speed <= kFastestExit && !car->reversingNow &&
                                             IsDoorwayClear());
}

bool ControllerChanger::IsDoorwayClear() const {
    if (!doorstep || !player || !car) return true;
    LayerMask stops;
    for (int index = 0; index < Layer::kCount; ++index) {
        if (Physics::LayersCollide(player->GetLayer(), Layer{index})) stops = stops.With(Layer{index});
    }
    const QueryFilter filter{stops, Triggers::Ignore, &car->Owner()};
    // On the step, and half a metre nearer the van, at the walker's knees and chest.
    const Object& van = car->Owner();
    const Vec3 out = van.Right() * Sign(doorstep->LocalPosition().x);
    std::vector<Ref<Collider>> found;
    for (const float inwards : {0.0f, kStepToDoorway}) {
        for (const float height : {0.7f, 1.3f}) {
            Physics::OverlapSphere(found, doorstep->Position() - out * inwards + van.Up() * height, kWalkerRoom,
                                   filter);
            if (!found.empty()) return false;
        }
    }
    return true;
}

void ControllerChanger::ActivePlayerControls(bool active) {
    if (playerControls) playerControls->SetActive(active);
}

bool IsPlayerInCar() {
    return ControllerChanger::Instance && ControllerChanger::Instance->isInCar;
}

}  // namespace ll
