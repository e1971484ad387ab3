/*
 * Finds the parts of a car and remembers them. Single references are looked up again while they
 * are null, the differentials are kept until UpdateDifferentials runs, and the axle lists by role
 * are rebuilt from AxleManager at each read. GetAllComponents gathers the parts first and then
 * hands each of them the car controller.
 */
#include "vehicle/core/VEXO_MainComponent.h"

#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/drivetrain/VEXO_Differential.h"

namespace ll {

VEXO_CarController* VEXO_MainComponent::CarController() {
    if (!carController) carController = Owner().Get<VEXO_CarController>();
    return carController;
}

RigidBody* VEXO_MainComponent::Rigid() {
    if (!rigid) rigid = Owner().Get<RigidBody>();
    return rigid;
}

const std::vector<Ref<VEXO_Differential>>& VEXO_MainComponent::Differentials() {
    // An empty optional means not searched yet. A car without differentials holds an empty list
    // instead, and is not searched again at each call.
    if (!differentials) UpdateDifferentials();
    return *differentials;
}

void VEXO_MainComponent::UpdateDifferentials() {
    differentials = Owner().GetAllInChildren<VEXO_Differential>(Inactive::Include);
}

int VEXO_MainComponent::ActiveDifferentials() {
    return static_cast<int>(std::ranges::count_if(Differentials(), [](const VEXO_Differential* differential) {
        return differential && differential->IsActiveAndEnabled() && differential->connectedAxle;
    }));
}

const std::vector<Ref<VEXO_WheelCollider>>& VEXO_MainComponent::AllWheelColliders() {
    // The search is repeated only while the list is empty, so a wheel added after that is not
    // picked up.
    if (allWheelColliders.empty()) Owner().CollectInChildren(allWheelColliders, Inactive::Include);
    return allWheelColliders;
}

const AxleList& VEXO_MainComponent::PoweredAxles() {
    return Refill(poweredAxles, &VEXO_Axle::isPower);
}

const AxleList& VEXO_MainComponent::BrakedAxles() {
    return Refill(brakedAxles, &VEXO_Axle::isBrake);
}

const AxleList& VEXO_MainComponent::SteeredAxles() {
    return Refill(steeredAxles, &VEXO_Axle::isSteer);
}

const AxleList& VEXO_MainComponent::HandbrakedAxles() {
    return Refill(handbrakedAxles, &VEXO_Axle::isHandbrake);
}

Point VEXO_MainComponent::CenterPosition() {
    if (!centerPosition) {
        centerPosition = Owner().AddChild("_CenterPosition");
        centerPosition->SetPosition(VEXO_GetBounds::GetBoundsCenter(Owner()));
    }
    return centerPosition->Position();
}

void VEXO_MainComponent::GetAllComponents() {
    UpdateDifferentials();
    AllWheelColliders();
    components = Owner().GetAllInChildren<IVEXO_Component>(Inactive::Include);
    upgradeComponents = Owner().GetAllInChildren<IVEXO_UpgradeComponent>(Inactive::Include);
    for (const auto& component : components) component->Initialize(CarController());
    // Upgrades come second, so they find the ordinary parts already initialised.
    for (const auto& upgrade : upgradeComponents) upgrade->Initialize(CarController());
}

void VEXO_MainComponent::ResetVehicle() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    PublishedCarState& state = *car;
    // The right side is built in full before it is assigned, so the two RPM limits are read before
    // they are overwritten. Fields not named here fall back to their initial values.
    state = {.minEngineRPM = state.minEngineRPM, .maxEngineRPM = state.maxEngineRPM, .gearInput_V = 0};
}

VEXO_Axle* VEXO_MainComponent::OutermostAxle(float side) {
    VEXO_Axles* holder = AxleManager();
    if (!holder || holder->Axles().size() < 2) return nullptr;

    VEXO_Axle* outermost = nullptr;
    float farthest = 0;
    for (VEXO_Axle* axle : holder->Axles()) {
        if (!axle || !axle->leftWheelCollider) continue;
        // The sign lets one comparison serve both ends. With axles at z 1.4 and -1.3, a side of -1
        // gives reaches of -1.4 and 1.3, so the rear axle wins.
        const float reach = axle->leftWheelCollider->Owner().LocalPosition().z * side;
        // The starting value of farthest is not compared until an axle has been chosen, so
        // negative reaches count too.
        if (outermost && reach < farthest) continue;
        outermost = axle;
        farthest = reach;
    }
    return outermost;
}

const AxleList& VEXO_MainComponent::Refill(AxleList& list, bool VEXO_Axle::*role) {
    // Without an axle manager the list stays empty.
    list.clear();
    if (VEXO_Axles* holder = AxleManager()) {
        for (const Ref<VEXO_Axle>& axle : holder->Axles()) {
            if (axle && (*axle).*role) list.push_back(axle);
        }
    }
    return list;
}

}  // namespace ll
