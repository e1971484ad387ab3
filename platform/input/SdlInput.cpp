/*
 * Translates SDL's events into calls of Input::Feed and passes the cursor's state back to SDL.
 * Handle sends keys, mouse, touch and tilt straight on, opens and removes controllers as they come
 * and go, and offers what is left to each open controller. OpenDevices holds what has to last
 * between events: the open handles, the numbering of the fingers and the cursor state last
 * applied. The constructor starts the subsystems, and the destructor closes the devices before it
 * quits them.
 */
#include "platform/input/SdlInput.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Cursor.h"
#include "platform/input/detail/KeyTable.h"
#include "platform/input/detail/SdlController.h"

namespace ll {
namespace {

// Both Enter keys become Key::Enter, and the repeats of a held key are dropped. The unknown
// scancode has to go before the search, because its value, 0, is what the mouse buttons carry in
// the table. Keys without a row are ignored.
void FeedKey(const SDL_KeyboardEvent& event) {
    const int scancode = event.keysym.scancode == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : event.keysym.scancode;
    if (event.repeat || scancode == SDL_SCANCODE_UNKNOWN) return;
    const auto info = std::ranges::find(KeyTable(), scancode, &KeyInfo::scancode);
    if (info != KeyTable().end()) Input::Feed(KeyEvent{info->key, event.state == SDL_PRESSED});
}

Key KeyOfMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

/// From a share of the window's size, counted from the top left.
Vec2 ToPixels(Vec2 share) {
    // SDL counts Y downwards, hence the flip: on a screen of 1920 by 1080, the share (0.25, 0.25)
    // becomes (480, 810).
    return Vec2{share.x, 1 - share.y} * World::Current().ScreenSize();
}

/// SDL gives the push against gravity, in the frame of the device held the way it was built.
void FeedTilt(const SDL_SensorEvent& event) {
    // Dividing by negative gravity turns m/s² into g and the push into the pull: a device held
    // upright reads about +9.8 on y and gives -1.
    const Vec3 g = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
    // Turns the vector about z so that x and y follow the picture and not the casing. In landscape
    // a pull of (-1, 0, 0) becomes (0, -1, 0), down on the screen. Upright and unknown
    // orientations keep the device's own axes.
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE: return Input::Feed(TiltEvent{{-g.y, g.x, g.z}});
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Input::Feed(TiltEvent{{g.y, -g.x, g.z}});
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Input::Feed(TiltEvent{{-g.x, -g.y, g.z}});
        default: return Input::Feed(TiltEvent{g});
    }
}

/// A laptop's touchpad reports fingers too. SDL must not be asked the type of a device that it does not list.
bool IsTouchpad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that is not listed counts as a touchscreen, so its fingers are kept.
    return false;
}

// Null when there is no accelerometer or the first one will not open.
SDL_Sensor* OpenAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    return nullptr;
}

}  // namespace

struct SdlInput::OpenDevices {
    // Only the subsystems that did start, so that the destructor quits no others.
    Uint32 subsystems = 0;
    std::list<SdlController> controllers;
    SDL_Sensor* accelerometer = nullptr;
    /// SDL's ids can be anything; ours are the smallest that are free.
    std::map<int, SDL_FingerID> fingers;
    // These two start as SDL itself does, with a free and visible cursor, so ApplyCursor has
    // nothing to send until the game asks for something else.
    bool cursorLocked = false;
    bool cursorVisible = true;

    void OpenController(int index);
    void FeedFinger(const SDL_TouchFingerEvent& event, TouchEvent::Kind kind);
};

void SdlInput::OpenDevices::OpenController(int index) {
    // The index is only a place in SDL's present list, while the instance id stays with one
    // connection. Comparing ids keeps a device that is announced twice from being opened twice.
    if (std::ranges::count(controllers, SDL_JoystickGetDeviceInstanceID(index), &SdlController::InstanceId)) return;
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick) return Log::Warning("Cannot open a controller: {}", SDL_GetError());
    // A wheel stays a plain joystick even when SDL could treat it as a gamepad; its controller
    // then gets a null gamepad handle.
    const bool isGamepad = SDL_IsGameController(index) && SDL_JoystickGetType(joystick) != SDL_JOYSTICK_TYPE_WHEEL;
    controllers.emplace_back(joystick, isGamepad ? SDL_GameControllerOpen(index) : nullptr);
}

void SdlInput::OpenDevices::FeedFinger(const SDL_TouchFingerEvent& event, TouchEvent::Kind kind) {
    if (IsTouchpad(event.touchId)) return;
    auto finger = std::ranges::find_if(fingers, [&](const auto& entry) { return entry.second == event.fingerId; });
    if (finger == fingers.end()) {
        // With 0 and 2 taken, the search stops at 1. A finger gets its number at its first event
        // of whatever kind, and keeps it until it is lifted.
        int id = 0;
        while (fingers.contains(id)) ++id;
        finger = fingers.emplace(id, event.fingerId).first;
    }
    Input::Feed(TouchEvent{kind, finger->first, ToPixels({event.x, event.y})});
    // Comes after the feed, which still reads the number from this entry. From here on the number
    // is free for the next finger.
    if (kind == TouchEvent::Kind::Up) fingers.erase(finger);
}

SdlInput::SdlInput() : open(std::make_unique<OpenDevices>()) {
    // Each device speaks only for itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Set before the subsystems start below, so that tilt arrives as a sensor and not as the axes
    // of a joystick.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // The game goes on without either.
    for (const Uint32 subsystem : {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR}) {
        if (SDL_InitSubSystem(subsystem) == 0) open->subsystems |= subsystem;
    }
    if (open->subsystems & SDL_INIT_SENSOR) open->accelerometer = OpenAccelerometer();
}

SdlInput::~SdlInput() {
    // The controllers must go while SDL's subsystems still run. Left to the destruction of `open`,
    // they would go only after SDL_QuitSubSystem.
    open->controllers.clear();
    if (open->accelerometer) SDL_SensorClose(open->accelerometer);
    SDL_QuitSubSystem(open->subsystems);
}

void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_MOUSEMOTION: {
            // Dividing by the window's size and multiplying by the screen's turns window
            // coordinates into pixels: 10 units in a window 800 wide are 20 pixels on a screen
            // 1600 wide. Only the sign of Y changes, as a movement has no origin to shift.
            const Vec2 delta = Vec2(event.motion.xrel, -event.motion.yrel) / windowSize * World::Current().ScreenSize();
            return Input::Feed(MouseMoveEvent{ToPixels(Vec2(event.motion.x, event.motion.y) / windowSize), delta});
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The window may have opened under a mouse that has not moved since.
            Input::Feed(MouseMoveEvent{ToPixels(Vec2(event.button.x, event.button.y) / windowSize)});
            // Events take effect in order, so the position goes first and the press finds the
            // mouse where it happened.
            return Input::Feed(KeyEvent{KeyOfMouseButton(event.button.button), event.button.state == SDL_PRESSED});
        case SDL_MOUSEWHEEL: return Input::Feed(ScrollEvent{Vec2(event.wheel.x, event.wheel.y)});
        case SDL_FINGERDOWN: return open->FeedFinger(event.tfinger, TouchEvent::Kind::Down);
        case SDL_FINGERMOTION: return open->FeedFinger(event.tfinger, TouchEvent::Kind::Move);
        case SDL_FINGERUP: return open->FeedFinger(event.tfinger, TouchEvent::Kind::Up);
        case SDL_SENSORUPDATE: return FeedTilt(event.sensor);
        // Here `which` is a device index, but in the removal event below it is an instance id.
        case SDL_JOYDEVICEADDED: return open->OpenController(event.jdevice.which);
        case SDL_JOYDEVICEREMOVED:
            open->controllers.remove_if([&](const SdlController& c) { return c.InstanceId() == event.jdevice.which; });
            return;
        default:
            for (const SdlController& controller : open->controllers) controller.Handle(event);
    }
}

void SdlInput::ApplyCursor() {
    const bool locked = Cursor::IsLocked();
    // The exchange stores the new state and returns the old one, so SDL is called only when the
    // two differ.
    if (std::exchange(open->cursorLocked, locked) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    const bool visible = Cursor::IsVisible();
    if (std::exchange(open->cursorVisible, visible) != visible) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace ll
