/*
 * Holds the state of the devices and pointers and changes it once a frame from a queue of events.
 * Feed only queues; Update, run in the ReadDevices phase, clears the last frame's changes and then
 * applies events from the front until one has to wait. The mouse pointer and the smoothed key axes
 * come last, since they are derived from the keys held after that. Where the mouse stands in for a
 * finger, its moves and buttons are turned into touches before they reach the queue.
 */
#include "platform/input/detail/InputState.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/detail/KeyTable.h"

namespace ll {
namespace {

/// Above any real finger's.
constexpr int kMouseFinger = 100;
/// How fast a smoothed axis follows its keys, a second.
constexpr float kKeyAxisRate = 3;

// Ends a press as both released and canceled. A pointer that is already up is left alone, so it
// does not report a second release.
void Cancel(Pointer& pointer) {
    if (!pointer.isDown) return;
    pointer.isDown = false;
    pointer.released = true;
    pointer.canceled = true;
}

}  // namespace

InputState::InputState() : mouseIsFinger(IsTouchDevice()) {
    // The order matters: Keyboard() and Mouse() take devices 0 and 1.
    Connect(DeviceKind::Keyboard);
    Connect(DeviceKind::Mouse);
    World::Current().Schedule(Phase::ReadDevices, [this] { Update(); });
    World::Current().OnFocusChanged.Add(this, [this](bool focused) {
        if (focused) return;
        // Cleared at once, so that moves fed from now on queue no touches. The release itself goes
        // through the queue and takes effect behind the events already waiting.
        mouseFingerDown = false;
        Feed(ReleaseAllEvent{});
    });
}

void InputState::Feed(InputEvent event) {
    if (!mouseIsFinger || !FeedAsFinger(event)) queue.push_back(std::move(event));
}

// The left button is the finger's contact. Moves made while it is up only record the position, so
// that the next Down starts from there. Other mouse buttons are swallowed, while scrolling and
// real keys return false and are queued as they are.
bool InputState::FeedAsFinger(const InputEvent& event) {
    const auto touch = [this](TouchEvent::Kind kind) {
        queue.emplace_back(TouchEvent{kind, kMouseFinger, mouseFingerPosition});
    };
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        mouseFingerPosition = move->position;
        if (mouseFingerDown) touch(TouchEvent::Kind::Move);
        return true;
    }
    const auto* button = std::get_if<KeyEvent>(&event);
    if (!button || !IsMouseButton(button->key)) return false;
    if (button->key == Key::MouseLeft) {
        mouseFingerDown = button->down;
        touch(button->down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up);
    }
    return true;
}

DeviceId InputState::Connect(DeviceKind kind) {
    // Ids count up and are not reused, so a late event for a device that has gone cannot reach a
    // newer one.
    devices.push_back(std::make_shared<Device>(DeviceId{nextDeviceId++}, kind));
    ++devicesVersion;
    return devices.back()->id;
}

Vec2 InputState::RawKeyAxes() const {
    // Two keys for the same direction count once, and opposite ones cancel: D with Right gives 1,
    // D with Left gives 0.
    const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void InputState::Update() {
    BeginFrame();
    // An event that returns false stays at the front, and all behind it wait too, which keeps
    // their order. A key pressed and let go within one frame thus shows as pressed in this frame
    // and released in the next.
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
        queue.pop_front();
    }
    UpdateMousePointer();

    const Vec2 raw = RawKeyAxes();
    // At 3 a second, an axis takes a third of a second from zero to full. Unscaled time keeps this
    // so when game time is slowed or paused.
    const float step = kKeyAxisRate * Time::UnscaledDelta();
    smoothKeyAxes = {MoveTowards(smoothKeyAxes.x, raw.x, step), MoveTowards(smoothKeyAxes.y, raw.y, step)};
}

void InputState::BeginFrame() {
    changed.reset();
    // Motion and scrolling last one frame, so their controls go back to zero before new events add
    // to them.
    if (mouseDelta != Vec2{}) WriteMouseVector("delta", mouseDelta = {});
    if (scroll != Vec2{}) WriteMouseVector("scroll", scroll = {});
    for (const auto& device : devices) {
        if (device->kind != DeviceKind::Keyboard && device->kind != DeviceKind::Mouse) device->BeginFrame();
    }

    // A lifted finger stays for the one frame that reports its release and is dropped here in the
    // next. The mouse pointer stays while its button is up, unless the cursor is locked.
    std::erase_if(pointers, [this](const Pointer& p) { return !p.isDown && (!p.IsMouse() || IsCursorLocked()); });
    // Everything but id, position and isDown returns to its default, so the press, release and
    // cancel flags last a single frame.
    for (Pointer& pointer : pointers)
        pointer = {.id = pointer.id, .position = pointer.position, .isDown = pointer.isDown};
}

void InputState::UpdateMousePointer() {
    Pointer* mouse = FindPointer(Pointer::kMouse);
    if (IsCursorLocked()) {
        if (mouse) Cancel(*mouse);
        return;
    }
    if (!mouseSeen) return;
    // Starts at the current position, so a new pointer's first delta is zero.
    if (!mouse) mouse = &*pointers.insert(pointers.begin(), Pointer{.position = mousePosition});

    mouse->delta = mousePosition - mouse->position;
    mouse->position = mousePosition;
    // ReleaseAllEvent has already set this frame's flags. Going on would clear `released`, because
    // isDown is false by now.
    if (mouse->canceled) return;
    // A button that went down under a locked cursor is no pointer's press, and its release no pointer's release.
    const bool down = IsHeld(Key::MouseLeft);
    mouse->pressed = down && HasChanged(Key::MouseLeft);
    mouse->released = !down && mouse->isDown;
    mouse->isDown = down && (mouse->isDown || mouse->pressed);
}

void InputState::WriteMouseVector(std::string_view control, Vec2 value) {
    const Control& vector = Mouse().layout.controls[Mouse().layout.IndexOf(control)];
    Mouse().Write(vector.first, value.x);
    Mouse().Write(vector.second, value.y);
}

Pointer* InputState::FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

bool InputState::Apply(const KeyEvent& event) {
    const auto info = std::ranges::find(KeyTable(), event.key, &KeyInfo::key);
    // Repeats of a held key and keys missing from the table count as done; returning false for
    // them would block the queue.
    if (info == KeyTable().end() || IsHeld(event.key) == event.down) return true;
    if (HasChanged(event.key)) return false;

    held[static_cast<std::size_t>(event.key)] = event.down;
    changed[static_cast<std::size_t>(event.key)] = true;
    Device& device = IsMouseButton(event.key) ? Mouse() : Keyboard();
    device.Write(device.layout.IndexOf(info->control), event.down ? 1 : 0);
    return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
    // A move right after a click waits a frame, so that the pointer reports the press or release
    // where it happened. Under a locked cursor there is no pointer to keep in place.
    if (HasChanged(Key::MouseLeft) && !IsCursorLocked() && event.position != mousePosition) return false;
    mouseSeen = true;
    mousePosition = event.position;
    // Several moves in one frame add up: deltas of 3 and 4 write 7.
    WriteMouseVector("delta", mouseDelta += event.delta);
    return true;
}

bool InputState::Apply(const ScrollEvent& event) {
    WriteMouseVector("scroll", scroll += event.delta);
    return true;
}

bool InputState::Apply(const TouchEvent& event) {
    Pointer* finger = FindPointer(event.finger);
    if (!finger) {
        // A move or lift of a finger not being tracked is dropped.
        if (event.kind != TouchEvent::Kind::Down) return true;
        pointers.push_back({.id = event.finger, .position = event.position, .isDown = true, .pressed = true});
        return true;
    }
    // The press must be seen for a frame at its own position, and a released finger must be
    // removed before its id can start a new touch.
    if (finger->pressed || finger->released) return false;

    finger->delta += event.position - finger->position;
    finger->position = event.position;
    finger->released = event.kind == TouchEvent::Kind::Up;
    finger->isDown = !finger->released;
    return true;
}

bool InputState::Apply(const TiltEvent& event) {
    acceleration = event.acceleration;
    return true;
}

bool InputState::Apply(const ControlEvent& event) {
    for (const auto& device : devices) {
        const int control = device->id == event.device ? device->layout.IndexOf(event.control) : -1;
        if (control < 0) continue;
        if (device->WouldHideChange(control, event.value)) return false;
        device->Write(control, event.value);
    }
    return true;
}

bool InputState::Apply(const DisconnectEvent& event) {
    // These two must stay, because Keyboard() and Mouse() find them by index.
    if (event.device == Keyboard().id || event.device == Mouse().id) return true;
    // Bindings may still share the device; the new version tells them to resolve again.
    std::erase_if(devices, [&event](const auto& device) { return device->id == event.device; });
    ++devicesVersion;
    return true;
}

bool InputState::Apply(const ReleaseAllEvent& /*event*/) {
    // Waits for a frame without changes, so that none of the key releases below can be refused and
    // lost, as their results are not looked at.
    if (changed.any() || std::ranges::any_of(pointers, &Pointer::pressed)) return false;
    for (const KeyInfo& info : KeyTable()) Apply(KeyEvent{info.key, false});
    std::ranges::for_each(pointers, Cancel);
    return true;
}

}  // namespace ll
