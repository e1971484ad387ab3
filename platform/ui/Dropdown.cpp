/*
 * Shows a chosen option and, when clicked, builds a list of rows on a canvas of its own. The list
 * exists only while open: Open creates it, AddRow fills it, and Close destroys it. A click on a
 * row closes the list and passes the index to SetValue.
 */
#include "platform/ui/Dropdown.h"

#include <limits>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"

namespace ll {
namespace {

// In units.
constexpr float kGap = 4;  ///< round the rows, and between the dropdown and its list
constexpr float kTextInset = 12;
constexpr float kShadowWidth = 28;

}  // namespace

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping, so an index that lands on the current value raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2. With none, the upper limit is -1 and the outer max gives 0.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

UiRect* Dropdown::Row(int index) const {
    // Close leaves `rows` filled, so an open list is required as well as a valid index.
    return IsOpen() && index >= 0 && index < std::ssize(rows) ? rows[index].Get() : nullptr;
}

void Dropdown::OnEnable() {
    // Clamps a value that was set beforehand and fills in the caption.
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable() && !IsOpen()) Open();
}

void Dropdown::Open() {
    list = Owner().AddChild("List");
    AddScreenCanvas(*list, std::numeric_limits<int>::max());
    // The button sits on the list's whole screen canvas, so a click beside the rows closes it.
    list->Add<Button>().onClick.Add(this, &Dropdown::Close);

    const Rect pixels = Owner().Require<UiRect>().ScreenBounds();
    // Bounds come in pixels and are divided by the scale: 300 pixels at a scale of 1.5 are 200
    // units.
    const Rect own{pixels.min / Canvas::ScreenScale(), pixels.max / Canvas::ScreenScale()};
    UiRect& sheet = AddWidget(*list, "Sheet", anchor::kBottomLeft, {}, own.Size());
    sheet.Owner().Add<Stack>(Stack::Direction::Down, 0, kGap);
    // Components paint in order, so the shadow must be added before the background to lie under
    // it.
    Image& shadow = sheet.Owner().Add<Image>();
    shadow.color = kBlack;
    shadow.softness = kShadowWidth;
    Image& background = sheet.Owner().Add<Image>();
    background.color = listColor;
    background.cornerRadius = cornerRadius;

    rows.clear();
    // Rows are narrower by a gap on each side: 200 units leave 192.
    for (int i = 0; i < std::ssize(options); ++i) AddRow(sheet.Owner(), i, own.Size() - Vec2{2 * kGap, 0});

    // Below the dropdown, or as far up as it takes to stay on the screen.
    sheet.position = {own.min.x, std::max(kGap, own.min.y - kGap - sheet.Size().y)};
}

void Dropdown::AddRow(Object& sheet, int index, Vec2 size) {
    UiRect& row = AddWidget(sheet, options[index], anchor::kCenter, {}, size);
    rows.emplace_back(row);
    Image& background = row.Owner().Add<Image>();
    background.color = index == value ? chosenColor : listColor;
    background.cornerRadius = cornerRadius;
    row.Owner().Add<Button>().onClick.Add(this, [this, index] {
        // Closing first means that listeners of onValueChanged find the list already closed.
        Close();
        SetValue(index);
    });

    Text& label = AddStretchedWidget(row.Owner(), "Label", {kTextInset, 0}).Owner().Add<Text>();
    label.SetText(options[index]);
    label.alignment = anchor::kLeft;
    // Without a caption the label keeps its own font size and color.
    if (!caption) return;
    label.fontSize = caption->fontSize;
    label.color = caption->color;
}

void Dropdown::Close() {
    // Closing twice does nothing more, which OnDisable relies on when no list is open.
    if (list) list->Destroy();
    list = nullptr;
}

}  // namespace ll
