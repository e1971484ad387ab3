/*
 * Builds the HUD's widgets as objects in the parent's tree. AddGroup or AddLayer makes a placed
 * child, small helpers put Image and Text components on it, and larger controls are put together
 * from these, up to a whole window. Nothing is kept here; the returned references point into the
 * tree. Whether the device is a touch screen is asked while building, so a finished widget does
 * not change its form.
 */
#include "content/hud/Widgets.h"

#include "platform/input/Cursor.h"
#include "platform/ui/Hotkey.h"

namespace ll::hud {
namespace {

constexpr float kMouseRowHeight = 48;
constexpr float kHairlineWidth = 1;
constexpr float kKeyCapHeight = 24;
constexpr float kGlyphSize = 24;
constexpr float kButtonPadding = 16;

// Adds a new Image on every call, so two calls on one widget lay a fill and an edge over each
// other, as AddSurface does.
Image& AddFill(Object& widget, Color color, float cornerRadius) {
    Image& image = widget.Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& AddRoundFill(Object& widget, Color color, float thickness) {
    Image& image = widget.Add<Image>();
    image.shape = Image::Shape::Round;
    image.color = color;
    image.thickness = thickness;
    return image;
}

Text& AddText(Object& widget, std::string_view text, const theme::TextStyle& style) {
    Text& label = widget.Add<Text>();
    label.SetText(text);
    label.fontSize = style.size;
    label.bold = style.bold;
    label.color = style.color;
    label.letterSpacing = style.letterSpacing;
    return label;
}

/// Says whether the key is to be printed too.
bool AddHotkey(Object& widget, Key key) {
    // On a touch device the Hotkey is still added, only its cap is not printed; with Key::None
    // there is neither.
    if (key == Key::None) return false;
    widget.Add<Hotkey>(key);
    return !IsTouchDevice();
}

}  // namespace

float RowHeight() {
    return IsTouchDevice() ? theme::kTouchTarget : kMouseRowHeight;
}

Object& AddGroup(Object& parent, std::string name, const Place& place) {
    return AddWidget(parent, std::move(name), place.anchor, place.offset, place.size).Owner();
}

Object& AddLayer(Object& parent, std::string name) {
    return AddStretchedWidget(parent, std::move(name)).Owner();
}

Object& AddStack(Object& parent, std::string name, const Place& place, Stack::Direction direction, float spacing,
                 float padding) {
    return AddGroup(parent, std::move(name), place).Add<Stack>(direction, spacing, padding).Owner();
}

void FadeIn(Object& widget, float seconds) {
    widget.Add<CanvasGroup>().fadeInSeconds = seconds;
}

// The background goes on before the edge and is what is returned, so a caller who sets
// blocksPointers or a colour reaches the part that covers the whole area. The thickness turns the
// second fill into an outline.
Image& AddSurface(Object& widget, Color color, float cornerRadius) {
    Image& background = AddFill(widget, color, cornerRadius);
    AddFill(widget, theme::kHairline, cornerRadius).thickness = kHairlineWidth;
    return background;
}

Image& AddRoundSurface(Object& widget, Color color) {
    Image& background = AddRoundFill(widget, color, 0);
    AddRoundFill(widget, theme::kText.WithAlpha(0.3f), 1.5f);
    return background;
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
    Object& panel = AddGroup(parent, std::move(name), place);
    AddSurface(panel).blocksPointers = true;
    return panel;
}

Image& AddBox(Object& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    return AddFill(AddGroup(parent, std::move(name), place), color, cornerRadius);
}

Image& AddRing(Object& parent, std::string name, const Place& place, Color color, float thickness) {
    return AddRoundFill(AddGroup(parent, std::move(name), place), color, thickness);
}

// The child is always named "Glyph"; AddRoundButton finds it by that name to recolour it.
Image& AddGlyph(Object& parent, Glyph glyph, const Place& place, Color color) {
    Image& image = AddPicture(parent, "Glyph", place);
    image.icon = IconOf(glyph);
    image.color = color;
    return image;
}

Image& AddPicture(Object& parent, std::string name, const Place& place, Sprite sprite) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    image.shape = Image::Shape::Picture;
    image.sprite = std::move(sprite);
    return image;
}

Text& AddLabel(Object& parent, std::string_view text, const Place& place, const theme::TextStyle& style) {
    Object& widget = AddGroup(parent, "Label", place);
    Text& label = AddText(widget, text, style);
    label.alignment = {place.anchor.x, 0.5f};
    // A size given by the caller stays. Only a 0 is replaced: the width by that of the text, the
    // height by the style's size times the line spacing.
    if (place.size.x == 0) label.fit = Text::Fit::Width;
    if (place.size.y == 0) widget.Require<UiRect>().size.y = style.size * label.lineSpacing;
    return label;
}

// Plate and text share one widget, so the plate takes the width that the text is fitted to. A
// style of size 20 gives a height of 34 and a fit margin of 15.
Text& AddTag(Object& parent, std::string_view text, Vec2 anchor, Vec2 offset, const theme::TextStyle& style) {
    Object& widget = AddGroup(parent, "Tag", {anchor, offset, {0, style.size * 1.7f}});
    AddSurface(widget);
    Text& label = AddText(widget, text, style);
    label.fit = Text::Fit::Width;
    label.fitMargin = style.size * 0.75f;
    return label;
}

// Builds on AddLabel and then overrides its fitting: a height in `place` is dropped and the fit is
// by height. The width must therefore be given, because a width of 0 is no longer fitted to the
// text.
Text& AddParagraph(Object& parent, std::string_view text, const Place& place, const theme::TextStyle& style) {
    Text& paragraph = AddLabel(parent, text, place, style);
    paragraph.Owner().Require<UiRect>().size.y = 0;
    paragraph.wraps = true;
    // Centred lines look best even; a left-aligned column fills its width.
    paragraph.balanced = place.anchor.x == anchor::kCenter.x;
    paragraph.fit = Text::Fit::Height;
    return paragraph;
}

Object& AddKeyCap(Object& parent, std::string_view label, Vec2 anchor, Vec2 offset) {
    constexpr theme::TextStyle kLettering{13.5f, true, theme::kOnAccent};
    Object& cap = AddGroup(parent, "KeyCap", {anchor, offset, Vec2(kKeyCapHeight)});
    AddFill(cap, theme::kText.WithAlpha(0.92f), 5);
    Text& lettering = AddText(cap, label, kLettering);
    lettering.fit = Text::Fit::Width;
    lettering.fitMargin = 6;
    return cap;
}

Object& AddKeyHint(Object& parent, const std::vector<std::string>& keys, std::string_view action, Vec2 anchor,
                   Vec2 offset) {
    constexpr float kRim = 3;
    Object& row =
        AddStack(parent, "Hint", {anchor, offset, {0, kKeyCapHeight + 2 * kRim}}, Stack::Direction::Right, kRim, kRim);
    AddFill(row, theme::kPanel, 8);
    for (const std::string& key : keys) AddKeyCap(row, key);
    Text& label = AddLabel(row, action, {}, theme::kNote.In(theme::kText).Sized(15));
    label.fitMargin = 6;
    return row;
}

Object& AddKeyHints(Object& parent, const std::vector<KeyHint>& hints, Vec2 corner) {
    // Turns the corner into an offset that points into the screen: a corner of (0, 0) gives
    // (margin, margin) and (1, 1) gives (-margin, -margin). The list is just 1 wide, a line at the
    // margin, from which hints anchored by the same corner extend inward.
    const Place place{corner, (1.0f - 2.0f * corner) * theme::kMargin, {1, 0}};
    Object& list = AddStack(parent, "Hints", place, Stack::Direction::Down, 3);
    list.Add<CanvasGroup>().alpha = 0.85f;
    for (const KeyHint& hint : hints) AddKeyHint(list, hint.keys, hint.action, corner);
    return list;
}

// The label also names the widget, so it is copied here and not moved. A button without a label
// has an empty name, which AddWindow replaces by "Close".
Button& AddButton(Object& parent, std::string label, const Place& place, const ButtonOptions& options) {
    const Color ink = options.primary ? theme::kOnAccent : theme::kText;
    Object& widget = AddGroup(parent, label, place);
    AddSurface(widget, options.primary ? theme::kAccent : theme::kRaised);
    // With no width the widget becomes a stack itself and wraps round Content; with a width,
    // Content is centred in it.
    if (place.size.x == 0) widget.Add<Stack>(Stack::Direction::Right);

    Object& content = AddStack(widget, "Content", {}, Stack::Direction::Right, theme::kGap, kButtonPadding);
    if (options.glyph != Glyph::None) AddGlyph(content, options.glyph, Sized(kGlyphSize, kGlyphSize), ink);
    if (!label.empty()) AddLabel(content, label, {}, theme::kStrong.In(ink));
    if (AddHotkey(widget, options.key)) AddKeyCap(content, KeyLabel(options.key));
    return widget.Add<Button>();
}

Object& AddRoundFace(Object& parent, std::string name, const Place& place, Glyph glyph) {
    Object& face = AddGroup(parent, std::move(name), place);
    AddRoundSurface(face);
    AddGlyph(face, glyph, {.size = place.size * 0.5f});
    return face;
}

Button& AddRoundButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options) {
    Object& face = AddRoundFace(parent, std::move(name), place, options.glyph);
    if (options.primary) {
        // AddRoundFace puts two Images on the face; this counts on getting the first, the
        // background, and not the ring.
        face.Require<Image>().color = theme::kAccent;
        face.Find("Glyph")->Require<Image>().color = theme::kOnAccent;
    }
    if (AddHotkey(face, options.key)) AddKeyCap(face, KeyLabel(options.key), anchor::kBottom, {0, -kKeyCapHeight / 2});
    return face.Add<Button>();
}

// The track is shorter than the widget by one knob, so at either end the knob still lies inside: a
// width of 436 gives a track of 412 with 12 left on each side. `place` needs a width above 24.
Slider& AddSlider(Object& parent, std::string name, const Place& place, float min, float max, float value) {
    constexpr float kTrackHeight = 6;
    constexpr float kKnob = 24;
    Object& widget = AddGroup(parent, std::move(name), place);
    Object& track =
        AddBox(widget, "Track", Sized(place.size.x - kKnob, kTrackHeight), theme::kTrack, kTrackHeight).Owner();

    // Fill and handle are set before the range, and the range before the value, so the first value
    // meets a complete slider. Listeners that the caller adds come later and do not hear of it.
    Slider& slider = widget.Add<Slider>();
    slider.fill = AddFill(track, theme::kAccent, kTrackHeight);
    slider.handle = AddRing(track, "Knob", Sized(kKnob, kKnob), theme::kText).Owner().Get<UiRect>();
    slider.SetRange(min, max);
    slider.SetValue(value);
    return slider;
}

Slider& AddBar(Object& parent, std::string name, const Place& place, Color color) {
    Object& widget = AddBox(parent, std::move(name), place, theme::kTrack, place.size.y).Owner();
    Slider& bar = widget.Add<Slider>();
    bar.displayOnly = true;
    bar.fill = AddFill(widget, color, place.size.y);
    bar.SetValue(0);
    return bar;
}

Dropdown& AddDropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    constexpr float kArrow = 18;
    Object& widget = AddGroup(parent, std::move(name), place);
    AddSurface(widget, theme::kRaised);
    AddGlyph(widget, Glyph::Down, {anchor::kRight, {-kButtonPadding, 0}, {kArrow, kArrow}}, theme::kDimText);

    Dropdown& dropdown = widget.Add<Dropdown>();
    // What is left between the paddings and beside the arrow: a width of 300 gives 300 - 32 - 18 =
    // 250, less the gap.
    const float captionWidth = place.size.x - 2 * kButtonPadding - kArrow - theme::kGap;
    dropdown.caption = AddLabel(widget, "", {anchor::kLeft, {kButtonPadding, 0}, {captionWidth, 0}});
    dropdown.options = std::move(options);
    dropdown.listColor = theme::kRaised.Shaded(1.3f).WithAlpha(1);
    // Mixed from listColor, which must be set first.
    dropdown.chosenColor = Lerp(dropdown.listColor, theme::kAccent, 0.3f);
    dropdown.cornerRadius = theme::kCorner;
    dropdown.SetValue(0);
    return dropdown;
}

// The root carries the backdrop, and the sheet on it is a column of header, rule and body. Sheet
// and body have no height of their own, so both grow with what the caller adds to the body. The
// title is copied, not moved, because it names the root and is printed too.
Window AddWindow(Object& parent, std::string title, Glyph glyph, float width, Key closeKey) {
    constexpr float kTitleGlyph = 30;
    constexpr float kSpacing = 16;
    Object& root = AddLayer(parent, title);
    root.SetActive(false);
    root.Add<FreeCursor>();
    FadeIn(root);
    AddFill(root, theme::kBackdrop, 0).blocksPointers = true;

    Object& sheet = AddStack(root, "Sheet", Sized(width + 2 * theme::kPadding, 0), Stack::Direction::Down, kSpacing,
                             theme::kPadding);
    AddSurface(sheet, theme::kWindow, 1.5f * theme::kCorner);

    Object& header = AddGroup(sheet, "Header", Sized(width, RowHeight()));
    AddGlyph(header, glyph, {anchor::kLeft, {}, {kTitleGlyph, kTitleGlyph}}, theme::kAccent);
    AddLabel(header, title, {anchor::kLeft, {kTitleGlyph + 12, 0}}, theme::kHeading);
    // Square on a touch screen. Elsewhere the width of 0 lets the button grow to hold the printed
    // key beside the glyph.
    const Place closePlace{anchor::kRight, {}, {IsTouchDevice() ? RowHeight() : 0, RowHeight()}};
    Button& close = AddButton(header, "", closePlace, {Glyph::Close, closeKey});
    close.Owner().SetName("Close");

    AddBox(sheet, "Rule", Sized(width, kHairlineWidth), theme::kHairline);
    return {root, AddStack(sheet, "Body", Sized(width, 0), Stack::Direction::Down), close, width};
}

}  // namespace ll::hud
