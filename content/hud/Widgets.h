#pragma once

#include <string>
#include <vector>

#include "content/hud/Glyphs.h"
#include "content/hud/Theme.h"
#include "platform/core/Object.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"

/// Widgets in the game's look. Each maker adds one child to `parent`, named after its label unless it is given a name.
namespace ll::hud {

/// As for UiRect::Pin. In a Stack, anchor and offset count only across the line.
struct Place {
    Vec2 anchor = anchor::kCenter;
    Vec2 offset;
    Vec2 size;
};

/// In the middle of the parent, or next in its Stack.
inline Place Sized(float width, float height) {
    return {anchor::kCenter, {}, {width, height}};
}

/// The height of a button or a row: enough for a finger on a touch device, and less for a mouse.
float RowHeight();

// Holders, which draw nothing.

Object& AddGroup(Object& parent, std::string name, const Place& place);
/// Covers the parent.
Object& AddLayer(Object& parent, std::string name);
/// As long as its content; `place.size` gives only the other side.
Object& AddStack(Object& parent, std::string name, const Place& place, Stack::Direction direction,
                 float spacing = theme::kGap, float padding = 0);
/// Has a widget fade in whenever it is shown.
void FadeIn(Object& widget, float seconds = theme::kFadeSeconds);

// Surfaces

/// Gives a widget a rounded background with a fine edge, and returns the background.
Image& AddSurface(Object& widget, Color color = theme::kPanel, float cornerRadius = theme::kCorner);
/// The same with a round one.
Image& AddRoundSurface(Object& widget, Color color = theme::kTouchFace);
/// A dark panel that keeps pointers from what lies behind it.
Object& AddPanel(Object& parent, std::string name, const Place& place);
Image& AddBox(Object& parent, std::string name, const Place& place, Color color, float cornerRadius = 0);
/// A disc, or with a thickness a ring.
Image& AddRing(Object& parent, std::string name, const Place& place, Color color, float thickness = 0);
Image& AddGlyph(Object& parent, Glyph glyph, const Place& place, Color color = theme::kText);
/// Shows nothing until it has a sprite.
Image& AddPicture(Object& parent, std::string name, const Place& place, Sprite sprite = nullptr);

// Text

/// One line, aligned as it is anchored. With no width it is as wide as its text; with no height, one line high.
Text& AddLabel(Object& parent, std::string_view text, const Place& place, const theme::TextStyle& style = theme::kBody);
/// One line on a dark plate, for text straight over the world. The plate is gone while the text is empty.
Text& AddTag(Object& parent, std::string_view text, Vec2 anchor, Vec2 offset, const theme::TextStyle& style);
/// Wraps at its width and is as high as its lines. Centred, its lines are balanced.
Text& AddParagraph(Object& parent, std::string_view text, const Place& place,
                   const theme::TextStyle& style = theme::kBody);

/// The picture of a key, as wide as its label needs.
Object& AddKeyCap(Object& parent, std::string_view label, Vec2 anchor = anchor::kCenter, Vec2 offset = {});
/// A row of key caps and what they do, such as [W][A][S][D] Walk.
Object& AddKeyHint(Object& parent, const std::vector<std::string>& keys, std::string_view action,
                   Vec2 anchor = anchor::kLeft, Vec2 offset = {});

struct KeyHint {
    std::vector<std::string> keys;
    std::string action;
};
/// A list of hints in a corner of the screen.
Object& AddKeyHints(Object& parent, const std::vector<KeyHint>& hints, Vec2 corner = anchor::kBottomLeft);

// Controls

struct ButtonOptions {
    Glyph glyph = Glyph::None;
    Key key = Key::None;   ///< presses the button, and is printed on it unless the device is a touch screen
    bool primary = false;  ///< in the accent colour: the one thing to do next
};

/// With no width it is as wide as its content. An empty label leaves only the glyph.
Button& AddButton(Object& parent, std::string label, const Place& place, const ButtonOptions& options = {});
/// A disc with a glyph, for a button straight over the world.
Button& AddRoundButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options);
/// The look of a round button without the Button, for a widget with a PointerHandler of its own.
Object& AddRoundFace(Object& parent, std::string name, const Place& place, Glyph glyph);

/// `place` is what a finger can hit; the track is a thin line through it.
Slider& AddSlider(Object& parent, std::string name, const Place& place, float min, float max, float value);
/// A gauge that only shows.
Slider& AddBar(Object& parent, std::string name, const Place& place, Color color = theme::kAccent);
Dropdown& AddDropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options);

struct Window {
    Object& root;  ///< to be shown and hidden; hidden at first
    Object& body;  ///< a column that grows with what is added to it
    Button& close;
    float width;  ///< of the body
};

/// A titled window in the middle of the screen. It dims and covers all behind it, frees the cursor, and `closeKey`
/// presses its close button, which the caller binds.
Window AddWindow(Object& parent, std::string title, Glyph glyph, float width, Key closeKey = Key::Escape);

}  // namespace ll::hud
