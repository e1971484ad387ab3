/*
 * Builds the window for rebinding the controls, and key hints that show the current bindings. Each
 * action gets a line with one cell per device, and a cell is a button whose VEXO_UI_RebindInput
 * shows the binding and starts the rebinding. All cells share one waiting overlay, one prompt and
 * one reset component through Rows, so AddOverlay has to run before the columns are made. The
 * hints use the same component for display alone.
 */
#include "content/hud/BindingWidgets.h"

#include <fmt/core.h>

#include "content/hud/GamepadSymbols.h"
#include "platform/input/InputActionAsset.h"
#include "vehicle/core/VEXO_InputActions.h"
#include "vehicle/extras/ui/VEXO_UI_RebindInput.h"

namespace ll::hud {
namespace {

using theme::kGap;

constexpr float kColumnWidth = 460;
constexpr float kColumnGap = 40;
constexpr float kCellWidth = 126;
constexpr float kCellHeight = 42;
constexpr float kCellGap = 6;

// These names are the keys for FindAction, so they must match the input asset letter for letter. A
// name that finds no action simply gets no line.
const std::vector<std::string_view> kActionColumns[] = {
    {"Throttle", "Brake", "Steering", "Handbrake", "NOS", "Gear Shift Up", "Gear Shift Down", "Start/Stop Engine"},
    {"Low Beam Lights", "High Beam Lights", "Indicator Left", "Indicator Right", "Indicator Hazard", "Trailer Detach",
     "Change Camera", "Look Back"},
};

struct Device {
    const char* caption;
    std::string_view pathPrefix;
    float x;  ///< of its cells, from the column's right edge
};
// Cells hang from the right edge: the gamepad's at 0 and the keyboard's one cell and one gap
// further left, at -126 - 6 = -132.
constexpr Device kKeyboard{"KEYBOARD", "<Keyboard>", -kCellWidth - kCellGap};
constexpr Device kDevices[] = {kKeyboard, {"GAMEPAD", "<Gamepad>", 0}};

/// What all rows share.
struct Rows {
    // These refer to the window's own objects, so a copy of Rows still leads to the same overlay,
    // prompt and reset list.
    Object& overlay;
    Text& prompt;
    VEXO_UI_RebindInputReset& reset;
};

/// The action's first binding for this device, leaving the arrow keys as a fixed second way to drive. A composite of
/// one part goes by that part, which has a symbol where the composite has only text.
std::string BindingIdFor(const InputAction& action, const Device& device) {
    const std::vector<InputBinding>& bindings = action.Bindings();
    const InputBinding* head = nullptr;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // A composite's parts directly follow it in the list, so the last binding that is not a
        // part is the head of the parts after it. A plain binding is its own head.
        if (!bindings[i].isPartOfComposite) head = &bindings[i];
        // The head stays "arrows" through all of that composite's parts, which skips them
        // together.
        if (!head || head->name == "arrows" || !bindings[i].path.starts_with(device.pathPrefix)) continue;
        // With parts W and S, the match at W sees S next and yields the composite's id. A lone
        // part, or a plain binding, sees no part next and yields its own id. Looking only ahead
        // relies on the first match being the composite's first part.
        const bool morePartsFollow = i + 1 < bindings.size() && bindings[i + 1].isPartOfComposite;
        return morePartsFollow ? head->id : bindings[i].id;
    }
    // No binding for this device; the caller passes the empty id on.
    return {};
}

// Callers must expect null, for there may be no VEXO_InputActions instance to ask.
InputAction* FindAction(std::string_view name) {
    const VEXO_InputActions* controls = VEXO_InputActions::Instance();
    return controls ? controls->inputActions->FindAction(name) : nullptr;
}

// Enough to display a binding. AddCell adds the overlay, the prompt and the click that make it
// changeable.
VEXO_UI_RebindInput& ShowBinding(Object& widget, Text& text, InputAction& action, const Device& device) {
    auto& row = widget.Add<VEXO_UI_RebindInput>();
    row.SetBindingText(&text);
    row.SetActionReference(&action);
    row.SetBindingId(BindingIdFor(action, device));
    return row;
}

VEXO_UI_RebindInput& AddCell(Object& line, InputAction& action, const Device& device, const Rows& rows) {
    Object& cell = AddGroup(line, fmt::format("{} {}", action.Name(), device.pathPrefix),
                            {anchor::kRight, {device.x, 0}, {kCellWidth, kCellHeight}});
    AddSurface(cell, theme::kRaised, 8);
    AddPicture(cell, "ActionBindingIcon", Sized(30, 30)).Owner().SetActive(false);

    Text& text = AddLabel(cell, "", Sized(kCellWidth - kGap, 0), theme::kStrong.Sized(17));
    VEXO_UI_RebindInput& row = ShowBinding(cell, text, action, device);
    row.rebindOverlay = rows.overlay;
    row.SetRebindPrompt(&rows.prompt);
    cell.Add<Button>().onClick.Add(&row, &VEXO_UI_RebindInput::StartInteractiveRebind);
    // Enters the cell in the list of the component behind "Reset all".
    rows.reset.rebindInputs.emplace_back(row);
    return row;
}

Object& AddColumn(Object& columns, const std::vector<std::string_view>& actionNames, const Rows& rows) {
    Object& column =
        AddStack(columns, "Column", {anchor::kTop, {}, {kColumnWidth, 0}}, Stack::Direction::Down, kCellGap);
    Object& captions = AddGroup(column, "Captions", Sized(kColumnWidth, 20));
    for (const Device& device : kDevices) {
        AddLabel(captions, device.caption, {anchor::kRight, {device.x, 0}, {kCellWidth, 0}}, theme::kCaption)
            .alignment = anchor::kCenter;
    }

    for (const std::string_view name : actionNames) {
        InputAction* action = FindAction(name);
        if (!action) continue;
        Object& line = AddGroup(column, "Action", Sized(kColumnWidth, kCellHeight));
        Text& label = AddLabel(line, "", {anchor::kLeft});
        // The label is made empty and handed to both cells, since they stand for the same action.
        for (const Device& device : kDevices) AddCell(line, *action, device, rows).SetActionLabel(&label);
    }
    return column;
}

Rows AddOverlay(Object& window) {
    Object& overlay = AddLayer(window, "Waiting");
    overlay.SetActive(false);
    Image& cover = overlay.Add<Image>();
    cover.color = theme::kWindow;
    // Keeps clicks from reaching the cells underneath while a new control is awaited.
    cover.blocksPointers = true;
    AddGlyph(overlay, Glyph::Keyboard, {anchor::kCenter, {0, 76}, {72, 72}}, theme::kAccent);
    AddKeyHint(overlay, {"Esc"}, "Keep it as it is", anchor::kCenter, {0, -56});
    return {overlay, AddLabel(overlay, "", {}, theme::kHeading), window.Add<VEXO_UI_RebindInputReset>()};
}

}  // namespace

Object& AddRebindWindow(Object& parent) {
    // Escape cancels a rebinding, so it must not close the window as well.
    const Window window = AddWindow(parent, "Controls", Glyph::Keyboard, 2 * kColumnWidth + kColumnGap, Key::None);
    window.root.SetName("ControlsPanel");
    // The capture binds to the root object itself and not to the local Window, which is gone once
    // this function returns.
    window.close.onClick.Add(&window.root, [&root = window.root] { root.SetActive(false); });
    auto& symbols = window.root.Add<VEXO_GamepadIcons>();
    symbols.xbox = LetteredPadSymbols();
    symbols.ps4 = ShapedPadSymbols();

    const Rows rows = AddOverlay(window.root);
    Object& columns = AddStack(window.body, "Columns", {}, Stack::Direction::Right, kColumnGap);
    for (const auto& names : kActionColumns) {
        // Each pass overwrites the height, so the last column decides it. Both lists hold eight
        // names; with lists of unequal length the taller one would have to win.
        columns.Require<UiRect>().size.y = AddColumn(columns, names, rows).Require<UiRect>().Size().y;
    }

    Object& footer = AddGroup(window.body, "Footer", Sized(window.width, RowHeight() + kGap));
    AddLabel(footer, "Click a control, then press what you want in its place.", {anchor::kLeft, {0, -kGap / 2}},
             theme::kNote);
    // 2 * 126 + 6 = 258, the width of a line's two cells with their gap.
    AddButton(footer, "Reset all", {anchor::kBottomRight, {}, {2 * kCellWidth + kCellGap, RowHeight()}},
              {Glyph::Restart})
        .onClick.Add(&rows.reset, &VEXO_UI_RebindInputReset::OnClick);
    return window.root;
}

void AddDrivingHints(Object& parent, const std::vector<KeyHint>& hints) {
    // A key cap is first made with its hint's text. If that names an action, such as "Handbrake",
    // a binding component takes the text over and shows the key bound to it; a cap such as "Esc"
    // keeps its words.
    for (Text* text : AddKeyHints(parent, hints).GetAllInChildren<Text>()) {
        InputAction* action = text->Owner().Name() == "KeyCap" ? FindAction(text->GetText()) : nullptr;
        if (action) ShowBinding(text->Owner(), *text, *action, kKeyboard);
    }
}

}  // namespace ll::hud
