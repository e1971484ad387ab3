#pragma once

#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"

/// A player's hands. Everything goes in as device events; the gestures also run the frames they take.
namespace ll::hands {

inline void RunFrame() {
    constexpr double kFrame = 0.02;
    World::Current().RunFrame(kFrame);
}

// These take effect in the next frame.

inline void Hold(Key key) {
    Input::Feed(KeyEvent{key, true});
}

inline void Release(Key key) {
    Input::Feed(KeyEvent{key, false});
}

inline void MoveMouseTo(Vec2 position) {
    Input::Feed(MouseMoveEvent{position, position - Input::MousePosition()});
}

/// Motion alone, as with a locked cursor.
inline void MoveMouseBy(Vec2 delta) {
    Input::Feed(MouseMoveEvent{Input::MousePosition(), delta});
}

inline void FingerDown(Vec2 position, int finger = 0) {
    Input::Feed(TouchEvent{TouchEvent::Kind::Down, finger, position});
}

inline void FingerMove(Vec2 position, int finger = 0) {
    Input::Feed(TouchEvent{TouchEvent::Kind::Move, finger, position});
}

inline void FingerUp(Vec2 position, int finger = 0) {
    Input::Feed(TouchEvent{TouchEvent::Kind::Up, finger, position});
}

inline void SetControl(DeviceId device, std::string control, float value) {
    Input::Feed(ControlEvent{device, std::move(control), value});
}

// Gestures.

/// One frame down, one frame up.
inline void Press(Key key) {
    Hold(key);
    RunFrame();
    Release(key);
    RunFrame();
}

inline void Click(Vec2 position) {
    MoveMouseTo(position);
    Press(Key::MouseLeft);
}

inline void Tap(Vec2 position, int finger = 0) {
    FingerDown(position, finger);
    RunFrame();
    FingerUp(position, finger);
    RunFrame();
}

/// Lands a finger and slides it along, leaving it down.
inline void DragAndHold(Vec2 from, Vec2 to, int frames = 5, int finger = 0) {
    FingerDown(from, finger);
    RunFrame();
    for (int i = 1; i <= frames; ++i) {
        FingerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
        RunFrame();
    }
}

inline void Drag(Vec2 from, Vec2 to, int frames = 5, int finger = 0) {
    DragAndHold(from, to, frames, finger);
    FingerUp(to, finger);
    RunFrame();
}

}  // namespace ll::hands
