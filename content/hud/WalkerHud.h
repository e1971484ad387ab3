#pragma once

#include "content/hud/GameHud.h"

namespace ll {

class Button;
class CharacterCanvas;

/// The pieces of the on-foot HUD.
namespace hud {

void BuildCharacterCanvas(Object& root, const GameHudLinks& links);

/// The prompts that drop and throw what is held, hidden at first.
struct HeldPrompts {
    Button& drop;
    Button& toss;
};

/// What the player walks, looks and fights with: sticks and buttons for fingers, or hints of the keys. Among them are
/// the prompts for what is held.
HeldPrompts AddWalkerControls(CharacterCanvas& canvas, const GameHudLinks& links);

/// Trade, radio, weapon choice, dialogue and the death screen, all hidden.
void AddWalkerWindows(CharacterCanvas& canvas, const GameHudLinks& links);

}  // namespace hud
}  // namespace ll
