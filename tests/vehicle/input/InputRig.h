/*
 * Supplies the world, shared accessors and a simple car for input tests. Tests derive from
 * InputRig, add the parts they need through AddFloatingCar and set a speed directly instead of
 * driving up to it.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/kit/Meshes.h"
#include "content/kit/Shapes.h"
#include "content/settings/DrivingControls.h"
#include "platform/input/InputActionAsset.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestInput.h"
#include "tests/support/TestWorld.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {

/// A world with the default driving controls and a vehicle registry.
struct InputRig : testing::Test, TestWorld {
    explicit InputRig(WorldOptions options = {}) : TestWorld(std::move(options)) {
        Resources::Register(VEXO_InputActions::kResourceName, &DrivingControls);
        // Called for its effect alone: the registry has to exist before a car is added.
        VEXO_SceneManager::Instance();
    }

    static VEXO_Settings& Settings() { return VEXO_Script::VEXOSettings(); }
    static InputActionAsset& Actions() { return *VEXO_InputActions::Instance()->inputActions; }

    /// A box 4 m long without wheels or weight, which keeps whatever speed it is given.
    static VEXO_CarController& AddFloatingCar(const TemplateBase::Builder& addParts, float yaw = 0) {
        // The body and controller go on before the caller's parts, which can therefore rely on
        // finding them.
        const auto build = [&addParts](Object& root) {
            kit::AddModel(root, kit::ToMesh(kit::Box({2, 1, 4}, kWhite)));
            root.Add<RigidBody>().useGravity = false;
            root.Add<VEXO_CarController>();
            addParts(root);
        };
        return Build("Car", build, {}, Yaw(yaw)).Require<VEXO_CarController>();
    }

    static void SetSpeed(VEXO_CarController& car, float kmh) {
        // Replaces the whole velocity, sideways motion included. 36 km/h becomes 10 m/s along the
        // car's nose, and a negative speed rolls it backwards.
        car.Rigid()->SetVelocity(car.Owner().Forward() * (kmh / kMpsToKmh));
    }
};

}  // namespace ll
