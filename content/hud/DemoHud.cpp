/*
 * Builds the widget trees of the launcher, the car selection, the API test and the input override.
 * The builders share one pattern: put a canvas on `root`, add or take the component that does the
 * work, then store widgets in its fields or bind button clicks to its methods. The launcher's
 * cards come from a table, and a click on one goes through a scene selector that sits on the card
 * itself. The widgets stay in the object tree after a builder returns, so callbacks may hold
 * references to them but not to the builder's local values.
 */
#include "content/hud/DemoHud.h"

#include "content/hud/Widgets.h"
#include "content/scenes/ShowcaseScene.h"
#include "platform/input/Cursor.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/demo/DemoPanels.h"
#include "vehicle/extras/demo/VEXO_CarSelectionExample.h"
#include "vehicle/extras/demo/VEXO_DemoAIO.h"
#include "vehicle/extras/ui/TextWidgets.h"

namespace ll::hud {
namespace {

using theme::kGap;
using theme::kMargin;
using DemoScene = VEXO_UI_SceneSelector::DemoScene;

struct DemoCard {
    const char* name;
    const char* summary;
    Glyph glyph;
    DemoScene scene;
};

// The outer index is the row, from the top down, and the inner one the column, so the order here
// is the order on screen. Both bounds are fixed at 3, so a further card needs a larger bound as
// well.
constexpr DemoCard kDemos[3][3] = {
    {{"City", "Streets and service stations", Glyph::Home, DemoScene::City},
     {"Traffic", "Cars that drive themselves", Glyph::Road, DemoScene::CityAI},
     {"Transport", "Hitch a trailer and haul it", Glyph::Trailer, DemoScene::Transport}},
    {{"Damage", "Dent it, then repair it", Glyph::Warning, DemoScene::Damage},
     {"Workshop", "Paint, wheels and tuning", Glyph::Wrench, DemoScene::BlankCustomization},
     {"Pick a car", "Look them over, take one", Glyph::Car, DemoScene::CitySelectVehicle}},
    {{"Test track", "Room to try the handling", Glyph::Flag, DemoScene::Blank},
     {"API", "Spawn and take over a car", Glyph::Settings, DemoScene::BlankAPI},
     {"Override", "Drive a car with sliders", Glyph::Gauge, DemoScene::BlankOverrideInputs}},
};
const Vec2 kCardSize{330, 92};

// The selector goes on the button's own object, so a button carries its target scene with it. The
// cards use this, and so does the launcher's way back, which passes DemoScene::AIO.
void OpenOnClick(Button& button, DemoScene scene) {
    auto& selector = button.Owner().Add<VEXO_UI_SceneSelector>();
    selector.demoScene = scene;
    button.onClick.Add(&selector, &VEXO_UI_SceneSelector::OnClick);
}

void AddDemoCard(Object& row, const DemoCard& demo) {
    Object& card = AddGroup(row, demo.name, {.size = kCardSize});
    AddSurface(card, theme::kWindow.WithAlpha(0.88f));
    // The glyph spans 22 to 60 units from the left edge, which leaves 20 units before the texts at
    // 80.
    AddGlyph(card, demo.glyph, {anchor::kLeft, {22, 0}, {38, 38}}, theme::kAccent);
    AddLabel(card, demo.name, {anchor::kLeft, {80, 13}}, theme::kStrong.Sized(23));
    AddLabel(card, demo.summary, {anchor::kLeft, {80, -15}}, theme::kNote);
    card.Add<VEXO_UI_ButtonTextHighlighter>().targetTextColor = theme::kAccent;
    OpenOnClick(card.Add<Button>(), demo.scene);
}

Object& AddLauncherMenu(Object& root) {
    Object& menu = AddLayer(root, "Content");
    Image& shade = menu.Add<Image>();
    // The shade fades upward from 0.7 to 0.1 alpha, so it is strongest behind the cards at the
    // bottom and lets the scene show through above them.
    shade.color = theme::kBackdrop.WithAlpha(0.7f);
    shade.endColor = theme::kBackdrop.WithAlpha(0.1f);
    shade.fill = Image::Fill::Upward;
    shade.blocksPointers = true;
    AddTag(menu, "Vehicle demos", anchor::kTopLeft, {kMargin, -kMargin}, theme::kTitle.Sized(38));

    Object& grid = AddStack(menu, "Demos", {anchor::kBottom, {0, 62}, {1, 0}}, Stack::Direction::Down);
    for (const auto& demos : kDemos) {
        Object& row = AddStack(grid, "Row", Sized(0, kCardSize.y), Stack::Direction::Right);
        for (const DemoCard& demo : demos) AddDemoCard(row, demo);
    }

    // The lambda captures nothing and looks the instance up when clicked, not while the menu is
    // being built.
    AddButton(menu, "Model showcase", {anchor::kTopRight, Vec2(-kMargin), {0, RowHeight()}}, {Glyph::Star})
        .onClick.Add(&menu, [] { VEXO_DemoAIO::Instance->LoadScene(kShowcaseScene); });
    return menu;
}

// It starts inactive and is handed to the launcher component. Once active, its opaque cover hides
// the scene and takes the pointer.
Object& AddLoadingNotice(Object& root) {
    Object& notice = AddLayer(root, "Loading");
    notice.SetActive(false);
    Image& cover = notice.Add<Image>();
    cover.color = theme::kWindow.WithAlpha(1);
    cover.blocksPointers = true;
    AddLabel(notice, "Loading…", {}, theme::kHeading);
    return notice;
}

/// A panel that hangs below the top row of buttons and grows with its rows.
Object& AddDemoPanel(Object& root, float width) {
    AddScreenCanvas(root, theme::kPanelsOrder);
    // The panel starts two gaps below the top row. Its extra 3 * kGap of width makes up for the
    // stack's 1.5 * kGap on either side, so the rows keep the full `width`.
    const Place place{anchor::kTopLeft, {kMargin, -kMargin - RowHeight() - 2 * kGap}, {width + 3 * kGap, 0}};
    return AddPanel(root, "Panel", place).Add<Stack>(Stack::Direction::Down, 6, 1.5f * kGap).Owner();
}

Object& AddRow(Object& panel) {
    return AddStack(panel, "Row", Sized(0, RowHeight()), Stack::Direction::Right);
}

// The range runs from `min` to 1 and the slider starts at 0. With `min` 0 it rests at its left
// end, as a pedal does; with -1, as for steering, it rests in the middle.
Slider& AddInputSlider(Object& row, std::string name, float min) {
    constexpr float kWidth = 150;
    Slider& slider = AddSlider(row, name, Sized(kWidth, RowHeight()), min, 1, 0);
    AddLabel(slider.Owner(), name, {anchor::kLeft, {12, 22}}, theme::kNote);
    AddLabel(slider.Owner(), "", {anchor::kRight, {-12, 22}}, theme::kNote.In(theme::kText))
        .Owner()
        .Add<VEXO_UISliderTextReader>();
    return slider;
}

}  // namespace

void BuildLauncher(Object& root) {
    // Above the demos' own panels, and below their windows.
    AddScreenCanvas(root, theme::kPanelsOrder + 1);
    root.Add<FreeCursor>();
    // The component is added first, and its fields are then filled in as the widgets they refer to
    // are made.
    auto& launcher = root.Add<VEXO_DemoAIO>();
    launcher.content = AddLauncherMenu(root);
    launcher.credits = AddLabel(root, "", {anchor::kBottom, {0, kMargin}}, theme::kNote).Owner();
    launcher.credits->Add<VEXO_UI_CreditsText>();

    // The button hangs on `root` and not in the menu, so it can be shown while the menu is hidden.
    Button& back = AddButton(root, "Demos", {anchor::kTopLeft, {kMargin, -kMargin}, {0, RowHeight()}}, {Glyph::Left});
    back.Owner().Require<Image>().color = theme::kPanel;
    OpenOnClick(back, DemoScene::AIO);
    launcher.back = back.Owner();
    launcher.back->SetName("Back to demos");
    launcher.back->SetActive(false);
    launcher.loading = AddLoadingNotice(root);
}

// The canvas has two states. While browsing, the name and the row of buttons show; while driving,
// just the button for another car does. `setDriving` is the one place that switches between them,
// so the selection and the widgets change together.
void BuildCarSelection(Object& root, VEXO_CarSelectionExample& selection) {
    AddScreenCanvas(root, theme::kPanelsOrder);
    Object& browsing = AddLayer(root, "Browsing");
    Text& name = AddTag(browsing, "", anchor::kTop, {0, -kMargin}, theme::kTitle.Sized(38));
    // `name` refers to the widget in the tree, so the captured reference stays good after this
    // function returns.
    selection.OnVehicleShown.Add(&name, [&name](VEXO_CarController& car) { name.SetText(car.Owner().Name()); });

    const Vec2 round(theme::kTouchTarget);
    Object& row = AddStack(browsing, "Row", {anchor::kBottom, {0, 44}, round}, Stack::Direction::Right, 2 * kGap);
    AddRoundButton(row, "Previous", {.size = round}, {Glyph::Left, Key::Left})
        .onClick.Add(&selection, &VEXO_CarSelectionExample::PreviousVehicle);
    Button& take = AddButton(row, "Take this one", Sized(300, round.y), {Glyph::Check, Key::Enter, true});
    AddRoundButton(row, "Next", {.size = round}, {Glyph::Right, Key::Right})
        .onClick.Add(&selection, &VEXO_CarSelectionExample::NextVehicle);

    // This has the margin of the launcher's back button and lies one row height and one gap lower,
    // which leaves that corner free.
    const Place belowBack{anchor::kTopLeft, {kMargin, -kMargin - RowHeight() - kGap}, {0, RowHeight()}};
    Button& change = AddButton(root, "Another car", belowBack, {Glyph::Car, Key::Backspace});
    change.Owner().SetActive(false);

    // The captured names are themselves references, so they lead to the objects and not to locals
    // that end with this function.
    const auto setDriving = [&selection, &browsing, &change](bool driving) {
        driving ? selection.SelectVehicle() : selection.DeSelectVehicle();
        browsing.SetActive(!driving);
        change.Owner().SetActive(driving);
    };
    // The lambda is copied into both callbacks, because `setDriving` itself is a local value and
    // is gone by the time of a click.
    take.onClick.Add(&selection, [setDriving] { setDriving(true); });
    change.onClick.Add(&selection, [setDriving] { setDriving(false); });
}

// The panel is a grid of four columns and two rows. The upper row holds the spawn button and the
// "on" buttons, and the lower row the matching "off" buttons.
void BuildApiPanel(Object& root, const Template<VEXO_CarController>& car) {
    constexpr float kButtonWidth = 170;
    struct Switch {
        const char* on;
        const char* off;
        // A pointer to a member function lets one loop bind both buttons of a pair, which differ
        // just in the bool they pass.
        void (VEXO_UI_APITest::*set)(bool);
    };
    constexpr Switch kSwitches[] = {{"Register", "Deregister", &VEXO_UI_APITest::Register},
                                    {"Take control", "Let go", &VEXO_UI_APITest::SetCanControl},
                                    {"Engine on", "Engine off", &VEXO_UI_APITest::SetEngine}};

    auto& api = root.Add<VEXO_UI_APITest>();
    api.spawnableVehicle = car;
    Object& panel = AddDemoPanel(root, 4 * kButtonWidth + 3 * kGap);
    Object& upper = AddRow(panel);
    Object& lower = AddRow(panel);
    const Place place = Sized(kButtonWidth, RowHeight());
    AddButton(upper, "Spawn", place, {Glyph::Plus, Key::None, true}).onClick.Add(&api, &VEXO_UI_APITest::SpawnVEXO);
    // The hint fills the first column below "Spawn". Without it the "off" buttons would slide left
    // and no longer stand under their partners.
    AddParagraph(lower, "Then work along the top row.", place, theme::kNote);
    for (const Switch& pair : kSwitches) {
        // `pair` is captured by value, since the table it refers to is local to this function.
        AddButton(upper, pair.on, place).onClick.Add(&api, [&api, pair] { (api.*pair.set)(true); });
        AddButton(lower, pair.off, place).onClick.Add(&api, [&api, pair] { (api.*pair.set)(false); });
    }
}

void BuildOverridePanel(Object& root) {
    // Five sliders of 150 units take 750 of these, which leaves 40 for the four gaps between them.
    constexpr float kWidth = 790;
    auto& example = root.Add<VEXO_UI_OverrideVehicleExample>();
    Object& panel = AddDemoPanel(root, kWidth);

    Object& sliders = AddRow(panel);
    example.throttle = AddInputSlider(sliders, "Throttle", 0);
    example.brake = AddInputSlider(sliders, "Brake", 0);
    example.steering = AddInputSlider(sliders, "Steering", -1);
    example.handbrake = AddInputSlider(sliders, "Handbrake", 0);
    example.nos = AddInputSlider(sliders, "Boost", 0);

    Object& commands = AddRow(panel);
    // Two gaps are taken off before dividing by three, so that two buttons and the status text
    // fill the row exactly.
    const Place third = Sized((kWidth - 2 * kGap) / 3, RowHeight());
    AddButton(commands, "Use the sliders", third, {.primary = true})
        .onClick.Add(&example, &VEXO_UI_OverrideVehicleExample::EnableOverride);
    AddButton(commands, "Drive it myself", third)
        .onClick.Add(&example, &VEXO_UI_OverrideVehicleExample::DisableOverride);
    example.statusText = AddLabel(commands, "", third);
}

}  // namespace ll::hud
