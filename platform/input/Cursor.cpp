/*
 * Keeps the game's wishes for the cursor in the shared InputState and works out visibility from
 * them.
 */
#include "platform/input/Cursor.h"

#include "platform/core/World.h"
#include "platform/input/detail/InputState.h"

namespace ll {

void Cursor::SetLocked(bool locked) {
    Service<InputState>().lockRequested = locked;
}

bool Cursor::IsLocked() {
    return Service<InputState>().IsCursorLocked();
}

void Cursor::SetVisible(bool visible) {
    Service<InputState>().cursorVisible = visible;
}

bool Cursor::IsVisible() {
    const InputState& state = Service<InputState>();
    // A FreeCursor or a touch device overrules both wishes; otherwise a requested lock hides the
    // cursor.
    return state.freeCursors > 0 || IsTouchDevice() || (state.cursorVisible && !state.lockRequested);
}

void FreeCursor::OnEnable() {
    // A count lets several panels overlap: the cursor is released by the last one disabled.
    ++Service<InputState>().freeCursors;
}

void FreeCursor::OnDisable() {
    --Service<InputState>().freeCursors;
}

}  // namespace ll
