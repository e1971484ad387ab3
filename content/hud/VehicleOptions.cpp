/*
 * Builds the options window of the vehicle HUD and hangs the rebinding window beside it on one
 * canvas. AddVehicleOptions makes the canvas and the demo component first, then fills two columns
 * through the helpers above it, which wire each control to its handler as they create it. The
 * objects that must be reached later are stored in the UI manager. The column heights are read
 * last, once both columns have their rows.
 */
#include <algorithm>

#include "content/hud/BindingWidgets.h"
#include "content/hud/VehicleHud.h"
#include "content/hud/Widgets.h"
#include "platform/render/Quality.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/extras/demo/VEXO_Demo.h"
#include "vehicle/extras/demo/VEXO_DemoVehicles.h"
#include "vehicle/extras/ui/OptionWidgets.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/extras/ui/VEXO_UI_DashboardButton.h"

namespace ll::hud {
namespace {

using theme::kGap;
using ButtonType = VEXO_UI_DashboardButton::ButtonType;

constexpr float kColumnWidth = 440;
constexpr float kColumnGap = 40;
// Two halves and one kGap between them add up to exactly kColumnWidth.
constexpr float kHalfColumn = (kColumnWidth - kGap) / 2;

Object& AddColumn(Object& columns, std::string_view caption) {
    Object& column = AddStack(columns, "Column", {anchor::kTop, {}, {kColumnWidth, 0}}, Stack::Direction::Down);
    AddLabel(column, caption, {anchor::kLeft}, theme::kCaption);
    return column;
}

Object& AddRow(Object& column) {
    return AddStack(column, "Row", {anchor::kLeft, {}, {0, RowHeight()}}, Stack::Direction::Right);
}

/// A labelled dropdown with a widget of type T, whose handler takes either the index or the dropdown.
template <class T, class Choice>
void AddOption(Object& column, std::string name, std::vector<std::string> choices, void (T::*handler)(Choice)) {
    // Of the 440 units of the row, 170 are left for the label.
    constexpr float kDropdownWidth = 270;
    Object& row = AddGroup(column, "Row", Sized(kColumnWidth, RowHeight()));
    AddLabel(row, name, {anchor::kLeft});
    Dropdown& dropdown =
        AddDropdown(row, name, {anchor::kRight, {}, {kDropdownWidth, RowHeight()}}, std::move(choices));
    // The widget sits on the dropdown's own object, so the references to both that the handler
    // below captures belong to the same owner.
    T& widget = dropdown.Owner().template Add<T>();
    dropdown.onValueChanged.Add(&widget, [&widget, &dropdown, handler]([[maybe_unused]] int index) {
        // The test has to be made at compile time: a handler of one kind can't be called with the
        // other's argument, so the unused branch must not be instantiated.
        if constexpr (std::is_same_v<Choice, int>) {
            (widget.*handler)(index);
        } else {
            (widget.*handler)(dropdown);
        }
    });
}

void AddSettings(Object& column) {
    std::vector<std::string> presets;
    // The names keep the order of behaviorTypes, so the index of a choice is also the index of its
    // preset.
    for (const auto& preset : VEXO_Script::VEXOSettings().behaviorTypes) presets.push_back(preset.behaviorName);
    std::vector<std::string> levels;
    for (const QualityLevel& level : Quality::Levels()) levels.emplace_back(level.name);

    AddOption(column, "Handling", presets, &VEXO_UI_SetBehaviorType::SetBehaviorType);
    AddOption(column, "Gearbox", {"Automatic", "Selector (D N R P)", "Manual"}, &VEXO_UI_SetGearbox::GetGearbox);
    // Each device shows only its own controls.
    if (IsTouchDevice()) {
        AddOption(column, "Touch steering", {"Arrows", "Tilt", "Wheel", "Joystick"},
                  &VEXO_UI_SetMobileController::SetMobileController);
    }
    AddOption(column, "Graphics", levels, &VEXO_UI_SetQuality::SetQualityLevel);
    AddOption(column, "Sound", {"On", "Paused"}, &VEXO_UI_SetAudio::SetAudio);
}

void AddAidSwitch(Object& row, std::string name, ButtonType type) {
    // The box spans 14 to 36 from the left edge. The label starts at 48 and ends 10 short of the
    // right edge, since 48 + (kHalfColumn - 58) is kHalfColumn - 10.
    const Place box{anchor::kLeft, {14, 0}, {22, 22}};
    Object& widget = AddGroup(row, name, Sized(kHalfColumn, RowHeight()));
    AddSurface(widget, theme::kRaised);
    AddBox(widget, "Box", box, theme::kDimText, 5).thickness = 2;
    AddLabel(widget, name, {anchor::kLeft, {48, 0}, {kHalfColumn - 58, 0}});
    widget.Add<Button>();

    auto& button = widget.Add<VEXO_UI_DashboardButton>();
    button.buttonType = type;
    // The filled box takes the same place as the outline and covers it while shown. The check mark
    // is its child, so switching this one object shows or hides both.
    button.imageOn = AddBox(widget, "On", box, theme::kAccent, 5).Owner();
    button.imageOn->SetActive(false);
    AddGlyph(*button.imageOn, Glyph::Check, Sized(16, 16), theme::kOnAccent);
}

void AddAids(Object& column) {
    const std::pair<const char*, ButtonType> aids[][2] = {
        {{"ABS", ButtonType::ABS}, {"Steering help", ButtonType::SteeringHelper}},
        {{"ESP", ButtonType::ESP}, {"Traction help", ButtonType::TractionHelper}},
        {{"TCS", ButtonType::TCS}, {"Spin damping", ButtonType::AngularDragHelper}},
    };
    for (const auto& pair : aids) {
        Object& row = AddRow(column);
        for (const auto& [name, type] : pair) AddAidSwitch(row, name, type);
    }
}

Object& AddSpawner(Object& column, VEXO_Demo& demo) {
    std::vector<std::string> names;
    // Without an instance the list stays empty, but the row is still built and returned.
    if (const VEXO_DemoVehicles* cars = VEXO_DemoVehicles::Instance()) {
        for (const TemplateBase& car : cars->vehicles) names.push_back(car.Name());
    }
    Object& row = AddRow(column);
    const Place half = Sized(kHalfColumn, RowHeight());
    // Picking a car calls only SelectVehicle, with the index in the order of the vehicles list;
    // Spawn waits for the button.
    AddDropdown(row, "Car", half, names).onValueChanged.Add(&demo, &VEXO_Demo::SelectVehicle);
    AddButton(row, "Swap car", half, {Glyph::Car}).onClick.Add(&demo, &VEXO_Demo::Spawn);
    return row;
}

void AddCommands(Object& column, VEXO_UIManager& manager, VEXO_Demo& demo) {
    Object& row = AddRow(column);
    // The keys can be rebound only where there are keys.
    const bool keys = !IsTouchDevice();
    const int count = keys ? 3 : 2;
    // The gaps come off before the division: three buttons get (440 - 2 * kGap) / 3 each, and two
    // get the same width as kHalfColumn.
    const Place share = Sized((kColumnWidth - (count - 1) * kGap) / count, RowHeight());
    if (keys) {
        manager.rebindInputsButton = AddButton(row, "Controls", share, {Glyph::Keyboard});
        // The window is looked up through the manager at the click, because rebindInputs is
        // assigned only after this row has been built.
        manager.rebindInputsButton->onClick.Add(&manager, [&manager] { manager.rebindInputs->SetActive(true); });
    }
    AddButton(row, "Restart", share, {Glyph::Restart}).onClick.Add(&demo, &VEXO_Demo::RestartScene);
    AddButton(row, "Quit", share, {Glyph::Exit}).onClick.Add(&demo, &VEXO_Demo::Quit);
}

}  // namespace

void AddVehicleOptions(VEXO_UIManager& manager) {
    Object& windows = manager.Owner().AddChild("Windows");
    AddScreenCanvas(windows, theme::kWindowsOrder);
    // The demo component belongs to the parent of the options window, and must exist before the
    // spawner and the commands subscribe it to their buttons.
    auto& demo = windows.Add<VEXO_Demo>();

    // The width is 2 * 440 + 40 = 920, which fits both columns and the gap between them.
    const Window window = AddWindow(windows, "Options", Glyph::Settings, 2 * kColumnWidth + kColumnGap);
    window.root.SetName("OptionsPanel");
    window.close.Owner().Add<VEXO_UI_DashboardButton>().buttonType = ButtonType::Options;
    manager.settings = window.root;

    Object& columns = AddStack(window.body, "Columns", {}, Stack::Direction::Right, kColumnGap);
    Object& left = AddColumn(columns, "SETTINGS");
    AddSettings(left);
    Object& right = AddColumn(columns, "DRIVER AIDS AND CAR");
    AddAids(right);
    // The whole row is kept, so the dropdown and its button can be handled as one object.
    manager.spawnPrototypeVehicles = AddSpawner(right, demo);
    AddCommands(right, manager, demo);
    // The taller column sets the height: with 300 and 260 it is 300. This must follow the calls
    // that fill the columns, or rows added later would not be counted.
    columns.Require<UiRect>().size.y = std::max(left.Require<UiRect>().Size().y, right.Require<UiRect>().Size().y);
    manager.rebindInputs = AddRebindWindow(windows);
}

}  // namespace ll::hud
