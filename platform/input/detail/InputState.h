#pragma once

#include <bitset>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/input/detail/Device.h"

namespace ll {

/// The world's devices, and the queue of events that changes them at the start of each frame.
class InputState : public Tracked {
public:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    InputState();

    void Feed(InputEvent event);
    DeviceId Connect(DeviceKind kind);

    bool IsHeld(Key key) const { return held[static_cast<std::size_t>(key)]; }
    bool HasChanged(Key key) const { return changed[static_cast<std::size_t>(key)]; }
    bool IsCursorLocked() const { return lockRequested && freeCursors == 0 && !mouseIsFinger; }
    /// "Horizontal" and "Vertical".
    Vec2 RawKeyAxes() const;

    /// Shared with the bindings that listen to them, which learn of a change by `devicesVersion`.
    std::vector<std::shared_ptr<Device>> devices;
    int devicesVersion = 0;

    std::vector<Pointer> pointers;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    Vec2 smoothKeyAxes;
    std::optional<Vec3> acceleration;
    bool accelerometerEnabled = false;

    bool lockRequested = false;
    bool cursorVisible = true;
    int freeCursors = 0;

private:
    void Update();
    void BeginFrame();
    void UpdateMousePointer();
    void WriteMouseVector(std::string_view control, Vec2 value);
    /// Queues what the mouse does as a finger; false for an event that is not the mouse's.
    bool FeedAsFinger(const InputEvent& event);

    /// Each is false, with nothing done, when the event would hide an earlier one and so must wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const TiltEvent& event);
    bool Apply(const ControlEvent& event);
    bool Apply(const DisconnectEvent& event);
    bool Apply(const ReleaseAllEvent& event);

    Device& Keyboard() const { return *devices[0]; }
    Device& Mouse() const { return *devices[1]; }
    Pointer* FindPointer(int id);

    std::deque<InputEvent> queue;
    KeySet held;
    KeySet changed;
    Vec2 scroll;
    int nextDeviceId = 0;
    bool mouseSeen = false;
    const bool mouseIsFinger;
    bool mouseFingerDown = false;
    Vec2 mouseFingerPosition;
};

}  // namespace ll
