#include "game/road/car/ControllerChanger.h"

#include "game/shell/AdsTimer.h"
#include "game/shell/CarCanvas.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

namespace {

constexpr float kFastestExit = 3;  // km/h

/// The solids that the walker meets, his own body apart.
QueryFilter ObstaclesFor(const Object& walker) {
    LayerMask met;
    for (int index = 0; index < Layer::kCount; ++index) {
        if (Physics::LayersCollide(walker.GetLayer(), Layer{index})) met = met.With(Layer{index});
    }
    return {met, Triggers::Ignore, &walker};
}

/// The ground at `spot` if the walker can stand there: within a step above or below it, no steeper than he walks up,
/// and with room for his body over it. What he could step over does not count.
std::optional<Point> FootingAt(const FirstPersonCharacter& walker, const Point& spot) {
    const CharacterController& body = walker.Owner().Require<CharacterController>();
    const QueryFilter obstacles = ObstaclesFor(walker.Owner());
    const auto ground = Physics::Raycast(spot + kUp * body.stepOffset, -kUp, 2 * body.stepOffset, obstacles);
    if (!ground || ground->normal.y < std::cos(body.slopeLimit * kDegToRad)) return std::nullopt;

    // A sphere at the knees, then swept up to the head: a cast passes over what it starts in.
    const Point knees = ground->point + kUp * (body.stepOffset + walker.radius);
    const float kneesToHead = walker.standingHeight - body.stepOffset - 2 * walker.radius;
    std::vector<Ref<Collider>> touched;
    Physics::OverlapSphere(touched, knees, walker.radius, obstacles);
    if (!touched.empty() || Physics::SphereCast(knees, walker.radius, kUp, kneesToHead, obstacles)) return std::nullopt;
    return ground->point;
}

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
    rb->SetPosition(WayOut());
}

/// Beside the driver's door, unless a wall, a car or a drop is there; then up from the seat, inside.
Point ControllerChanger::WayOut() const {
    const auto* walker = player->Get<FirstPersonCharacter>();
    if (!playerExitPoint || !walker) return playerSitPoint->Position();
    return FootingAt(*walker, playerExitPoint->Position()).value_or(playerSitPoint->Position());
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
