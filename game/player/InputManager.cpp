/*
 * Fills one set of control values each frame, from the virtual controls on touch devices or in
 * debug mode, and otherwise from keyboard, mouse and buttons. Readers need not know which source
 * was used.
 */
#include "game/player/InputManager.h"

#include "platform/core/World.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace ll {

void InputManager::OnFrame() {
    if (IsTouchDevice() || isDebugMobileInput) {
        SampleVirtualControls();
    } else {
        SampleDevices();
    }
    fire = VirtualInput::WasPressed("Fire1");
}

void InputManager::SampleVirtualControls() {
    look = {VirtualInput::Axis("Mouse X"), VirtualInput::Axis("Mouse Y")};
    move = {VirtualInput::Axis("Horizontal"), VirtualInput::Axis("Vertical")};
    jump = VirtualInput::IsHeld("Jump");
    sprint = VirtualInput::IsHeld("Sprint");
    crouch = VirtualInput::IsHeld("Crouch");
    // Here pause stays true while the button is held, whereas the P key below gives it for a
    // single frame.
    pause = VirtualInput::IsHeld("Pause");
    holdingButtonFire = VirtualInput::IsHeld("Fire1");
}

void InputManager::SampleDevices() {
    look = {Input::RawAxis("Mouse X"), Input::RawAxis("Mouse Y")};
    move = {Input::RawAxis("Horizontal"), Input::RawAxis("Vertical")};
    jump = Input::IsButtonHeld("Jump");
    sprint = Input::IsButtonHeld("Fire3");
    pause = Input::WasPressed(Key::P);
    holdingButtonFire = Input::IsButtonHeld("Fire1");
    if (Input::WasPressed(Key::Escape)) {
        // The state is read before it is changed, so that the cursor is visible exactly when it is
        // unlocked.
        const bool wasLocked = Cursor::IsLocked();
        Cursor::SetLocked(!wasLocked);
        Cursor::SetVisible(wasLocked);
    }
}

}  // namespace ll
