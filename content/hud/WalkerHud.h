#pragma once

#include "content/hud/GameHud.h"

namespace ll {

class CharacterCanvas;

/// The pieces of the on-foot HUD.
namespace hud {

void BuildCharacterCanvas(Object& root, const GameHudLinks& links);

/// What the player walks, looks and fights with: sticks and buttons for fingers, or hints of the keys.
void AddWalkerControls(CharacterCanvas& canvas, const GameHudLinks& links);

/// Trade, radio, weapon choice, dialogue and the death screen, all hidden.
void AddWalkerWindows(CharacterCanvas& canvas, const GameHudLinks& links);

}  // namespace hud
}  // namespace ll
