#pragma once

#include "platform/core/Component.h"

namespace ll {

/// A locked cursor is hidden, stays in the window and points at no widget; the mouse then only reports its motion.
namespace Cursor {

/// Takes effect while no FreeCursor is enabled, and never on a touch device.
void SetLocked(bool locked);
bool IsLocked();

void SetVisible(bool visible);
bool IsVisible();

}  // namespace Cursor

/// Keeps the cursor free and visible while it is enabled. Put one on every panel that needs the pointer.
class FreeCursor : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ll
