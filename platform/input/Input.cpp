/*
 * Answers questions about the present frame from the one InputState service, and passes new events
 * and devices into it. A press or release is worked out from whether the key changed and whether
 * it is held now.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"
#include "platform/input/detail/InputState.h"

namespace ll::Input {
namespace {

constexpr float kMouseAxisPerPixel = 0.1f;

InputState& State() {
    return Service<InputState>();
}

// RawAxis and Axis differ only in the key axes they pass in. The mouse axes ignore those, so both
// functions give the same unsmoothed value: 30 pixels to the right read as 3.
float ReadAxis(std::string_view name, Vec2 keyAxes) {
    if (name == "Horizontal") return keyAxes.x;
    if (name == "Vertical") return keyAxes.y;
    if (name == "Mouse X") return MouseDelta().x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return MouseDelta().y * kMouseAxisPerPixel;
    return 0;
}

}  // namespace

void Feed(InputEvent event) {
    State().Feed(std::move(event));
}

DeviceId Connect(DeviceKind kind) {
    return State().Connect(kind);
}

bool IsHeld(Key key) {
    return State().IsHeld(key);
}

bool WasPressed(Key key) {
    // WasPressed and WasReleased differ only in IsHeld, so a key never reports both in one frame.
    return State().HasChanged(key) && IsHeld(key);
}

bool WasReleased(Key key) {
    return State().HasChanged(key) && !IsHeld(key);
}

Vec2 MousePosition() {
    return State().mousePosition;
}

Vec2 MouseDelta() {
    return State().mouseDelta;
}

float RawAxis(std::string_view name) {
    return ReadAxis(name, State().RawKeyAxes());
}

float Axis(std::string_view name) {
    return ReadAxis(name, State().smoothKeyAxes);
}

bool IsButtonHeld(std::string_view name) {
    if (name == "Jump") return IsHeld(Key::Space);
    if (name == "Fire1") return IsHeld(Key::MouseLeft) || IsHeld(Key::LeftControl);
    if (name == "Fire2") return IsHeld(Key::MouseRight);
    if (name == "Fire3") return IsHeld(Key::LeftShift);
    return false;
}

std::span<const Pointer> Pointers() {
    return State().pointers;
}

bool HasAccelerometer() {
    return State().acceleration.has_value();
}

bool IsAccelerometerEnabled() {
    return State().accelerometerEnabled;
}

void EnableAccelerometer() {
    State().accelerometerEnabled = true;
}

Vec3 Acceleration() {
    // Also zero when there is no reading; HasAccelerometer tells that case apart.
    return IsAccelerometerEnabled() ? State().acceleration.value_or(Vec3{}) : Vec3{};
}

}  // namespace ll::Input
