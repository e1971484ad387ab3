#pragma once

#include <functional>
#include <string_view>

#include "platform/core/World.h"
#include "platform/input/InputEvent.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

/// A world of its own with a driving scene loaded, and a gamepad plugged in to drive the player's car with.
class TestDrive {
public:
    static constexpr float kFrame = 0.02f;

    /// Where the pedals and the stick are; steering is -1..1 and the rest 0..1.
    struct Controls {
        float throttle = 0;
        float brake = 0;
        float steer = 0;
        float handbrake = 0;
    };

    explicit TestDrive(std::string_view scene, WorldOptions options = {});

    VEXO_CarController& Car() const { return *car; }
    Point Position() const;

    /// Sets the car down at rest, and lets it settle with the handbrake on.
    void Place(const Point& position, const Quat& rotation = {});

    void Step(const Controls& controls);
    void Hold(const Controls& controls, float seconds);
    /// The seconds it took; infinity when `maxSeconds` ran out first.
    float HoldUntil(const Controls& controls, const std::function<bool()>& isMet, float maxSeconds);
    /// Full throttle straight ahead up to this many km/h, with the same result.
    float AccelerateTo(float speed);

private:
    World world;
    DeviceId gamepad;
    Ref<VEXO_CarController> car;
};

}  // namespace ll
