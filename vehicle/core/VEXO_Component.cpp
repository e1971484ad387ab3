/*
 * Ties a part to its car and puts it in its slot there. That happens when Initialize is called or
 * when the part first looks for its car among its ancestors, and both paths meet in Register.
 * Add-ons take their slot in the car's add-on registry instead.
 */
#include "vehicle/core/VEXO_Component.h"

#include "platform/core/Log.h"
#include "vehicle/core/TypeName.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_RuntimeSettings.h"

namespace ll {

VEXO_ChangableWheels* VEXO_Component::VEXOChangableWheels() {
    return VEXO_RuntimeSettings::VEXOChangableWheelsInstance();
}

void VEXO_Component::SetCarController(VEXO_CarController* car) {
    carController = car;
}

// A null car is not final: CarController() then searches the ancestors and registers what it
// finds, so TakeSlot can run twice.
void VEXO_Component::Initialize(VEXO_CarController* connectedCarController) {
    carController = connectedCarController;
    Register(CarController(), *this);
}

void VEXO_Component::Register(VEXO_CarController* car, VEXO_Component& component) {
    if (!car) {
        Log::Error(
            "This component named {} ({}) is missing VEXO_CarController on parent. Be sure this component is a child "
            "object of the VEXO_CarController!",
            component.Owner().Name(), TypeName(typeid(component)));
        SetEnabled(false);
        return;
    }
    carController = car;
    component.TakeSlot(*car);
}

void VEXO_Component::OnCreate() {
    // The lookup comes first because it also registers the part, even one that needs no car.
    if (CarController() || !NeedsCar()) return;
    Log::Error("Couldn't find VEXO_CarController in parent, this component named {} is disabled!", Owner().Name());
    SetEnabled(false);
}

// The reference is set before Register, so a TakeSlot that asks for the car gets it without
// another search.
VEXO_CarController* VEXO_Component::FindCar() {
    carController = Owner().GetInParents<VEXO_CarController>(Inactive::Include);
    if (carController) Register(carController, *this);
    return carController;
}

void VEXO_Addon::TakeSlot(VEXO_CarController& car) {
    if (VEXO_OtherAddons* addons = car.OtherAddonsManager()) {
        TakeAddonSlot(*addons);
    } else {
        SetEnabled(false);
    }
}

}  // namespace ll
