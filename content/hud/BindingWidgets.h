#pragma once

#include "content/hud/Widgets.h"

/// Widgets that show the driving controls as they are bound now.
namespace ll::hud {

/// The window of rebinding rows, hidden.
Object& AddRebindWindow(Object& parent);

/// Like AddKeyHints, with the names of actions in place of keys.
void AddDrivingHints(Object& parent, const std::vector<KeyHint>& hints);

}  // namespace ll::hud
