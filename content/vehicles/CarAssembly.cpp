/*
 * Builds a car by handing one root object from builder to builder. The running gear comes first
 * and yields the controller that is returned at the end. Later steps hang children on the same
 * root and look up what earlier ones left there, so their order matters.
 */
#include "content/vehicles/CarAssembly.h"

#include "content/kit/Meshes.h"
#include "content/sounds/CarSound.h"
#include "content/vehicles/Cameras.h"
#include "content/vehicles/CarDamage.h"
#include "content/vehicles/CarEffects.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/feedback/effects/VEXO_Lod.h"
#include "vehicle/feedback/effects/VEXO_Particles.h"

namespace ll::vehicles {
namespace {

void AddBody(Object& root, const models::CarBody& body) {
    Object& looks = root.AddChild("Body");
    models::AddShell(looks, body);
    models::AddInterior(looks, body);
    models::AddSteeringWheel(looks, body);
}

void AddAddons(Object& root, const models::CarBody& body) {
    Object& addons = root.AddChild("Addons");
    addons.Add<VEXO_OtherAddons>();
    addons.AddChild("Fuel Tank").Add<VEXO_FuelTank>();
    // Left of the car and 0.35 m outside its bounds: a max.x of 0.9 and a wheelbase of 2.6 give
    // (-1.25, 0.55, -0.2).
    const Vec3 besideWheel{-body.bounds.max.x - 0.35f, 0.55f, body.wheels.wheelbase / 2 - 1.5f};
    AddCameraMounts(addons, body.driverEye, besideWheel);
    effects::AddTailpipe(addons, body);
    effects::AddWheelBlur(addons, body);
}

}  // namespace

VEXO_CarController& AssembleCar(Object& root, const models::CarBody& body, const Tuning& tuning) {
    VEXO_CarController& car = AddRunningGear(root, body, tuning);
    AddBody(root, body);
    AddPanels(root, body);
    VEXO_Damage& damage = AddDamage(root, body);
    AddAddons(root, body);
    effects::AddLamps(root, body);
    // Searches the root for the shell, panels, lamps and wheels, so it has to follow the steps
    // that add them.
    ListBodywork(root, damage);
    root.AddChild("Particles").Add<VEXO_Particles>();
    root.AddChild("LOD").Add<VEXO_Lod>();
    sounds::AddCarSound(root);
    for (VEXO_WheelCollider* wheel : car.AllWheelColliders()) effects::AddCaliper(*wheel, body);
    return car;
}

}  // namespace ll::vehicles
