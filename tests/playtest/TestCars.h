#pragma once

#include "content/Content.h"
#include "content/settings/Surfaces.h"
#include "content/vehicles/RunningGear.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestWorld.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {

/// A world with the game's settings, a vehicle registry and a wide slab of asphalt, for tests of a car's parts.
class TestCars : public TestWorld {
public:
    using Change = std::function<void(VEXO_CarController&)>;

    explicit TestCars(WorldOptions options = {}) : TestWorld(std::move(options)) {
        InstallContent();
        registry = VEXO_SceneManager::Instance();
        ground = Object::Create("Ground").Add<BoxCollider>().SetCenter(-kUp).SetSize({8000, 2, 8000});
        ground->SetMaterial(surfaces::Asphalt());
    }

    /// The saloon's running gear, changed before it wakes, then run until its preset is applied.
    VEXO_CarController& AddCar(const Change& change = {}, const Point& position = {}) {
        const auto build = [&](Object& root) {
            VEXO_CarController& car = vehicles::AddRunningGear(root, models::SaloonBody(), {});
            if (change) change(car);
        };
        auto& car = Build("Car", build, position).Require<VEXO_CarController>();
        RunFrames(5);
        return car;
    }

    /// The same with one add-on.
    template <class Addon>
    Addon& AddCarWith() {
        const VEXO_CarController& car = AddCar([](VEXO_CarController& building) {
            Object& addons = building.Owner().AddChild("Addons");
            addons.Add<VEXO_OtherAddons>();
            addons.AddChild("Addon").Add<Addon>();
        });
        return *car.Owner().GetInChildren<Addon>();
    }

    /// Holds these inputs from now on.
    static void Drive(VEXO_CarController& car, const VEXO_Inputs& inputs) {
        car.Inputs()->OverrideInputs(std::make_shared<VEXO_Inputs>(inputs));
    }

    Ref<VEXO_SceneManager> registry;
    Ref<Collider> ground;
};

}  // namespace ll
