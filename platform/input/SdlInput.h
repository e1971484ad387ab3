#pragma once

#include <memory>

#include "platform/math/Vector.h"

union SDL_Event;

namespace ll {

/// Turns SDL's device events into InputEvents, opens gamepads, wheels and the accelerometer as they appear, and
/// carries out the cursor's state. It starts the SDL subsystems it needs, and must not outlive the world.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Takes every event and ignores those that are not input. `windowSize` is in SDL's window coordinates, which on
    /// a dense screen are not pixels.
    void Handle(const SDL_Event& event, Vec2 windowSize);

    /// Once a frame.
    void ApplyCursor();

private:
    struct OpenDevices;

    std::unique_ptr<OpenDevices> open;
};

}  // namespace ll
