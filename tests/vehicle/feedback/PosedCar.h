#pragma once

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/vehicles/Cars.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {

/// A saloon that floats at the origin with its controller switched off, so that a test can write the state that the
/// lights and effects read.
class PosedCar : public testing::Test, public TestWorld {
protected:
    PosedCar() {
        InstallContent();
        VEXO_SceneManager::Instance();
        camera = Object::Create("Camera").Add<Camera>();
        camera->Owner().SetPosition({3, 1, 9});
    }

    void Spawn(const std::function<void(VEXO_CarController&)>& adjust = {}) {
        car = Build("Saloon", [&](Object& root) {
                  VEXO_CarController& built = vehicles::BuildSaloon(root);
                  built.SetEnabled(false);
                  built.Rigid()->useGravity = false;
                  if (adjust) adjust(built);
              }).Require<VEXO_CarController>();
        RunFrames(2);
    }

    template <class Part>
    Part& Find() const {
        return *Ref<Part>(car->Owner().GetInChildren<Part>(Inactive::Include));
    }

    Ref<Camera> camera;
    Ref<VEXO_CarController> car;
};

}  // namespace ll
