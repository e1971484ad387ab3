#pragma once

#include <SDL.h>

#include "platform/input/InputEvent.h"

namespace ll {

/// One open gamepad, racing wheel or joystick, connected to the world for as long as it lives.
class SdlController {
public:
    /// Takes over a joystick that is open; `openGamepad` is null unless SDL knows it as a gamepad.
    SdlController(SDL_Joystick* openJoystick, SDL_GameController* openGamepad);
    ~SdlController();
    SdlController(const SdlController&) = delete;
    SdlController& operator=(const SdlController&) = delete;

    /// Ignores the events of other devices.
    void Handle(const SDL_Event& event) const;
    SDL_JoystickID InstanceId() const { return instanceId; }

private:
    void HandleAsGamepad(const SDL_Event& event) const;
    void HandleAsJoystick(const SDL_Event& event) const;
    void FeedGamepadAxis(int axis, float value) const;
    void FeedJoystickAxis(int axis, float value) const;
    void FeedWheelAxis(int axis, float value) const;
    void Feed(std::string control, float value) const;

    SDL_Joystick* joystick;
    SDL_GameController* gamepad;
    SDL_JoystickID instanceId;
    DeviceKind kind;
    DeviceId device;
};

}  // namespace ll
