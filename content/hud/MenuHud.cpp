/*
 * Assembles the main menu as one tree of widgets under a single root. BuildMenuCanvas adds the
 * MenuCanvas and the LoadingManager first, because the buttons, links, settings window and loading
 * screen built after them either capture references to these two or fill their fields. From then
 * on control runs back the other way: a click calls into the menu or the loader, which work on the
 * panel, slider and loading bar stored here. The loading screen starts hidden.
 */
#include "content/hud/MenuHud.h"

#include "content/hud/Widgets.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/sounds/SoundRigs.h"
#include "game/shell/GameScene.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/MenuCanvas.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Cursor.h"

namespace ll::hud {
namespace {

constexpr float kLeft = 84;
constexpr float kButtonWidth = 320;
constexpr Color kNight = Color::Hex(0x0E1114);

void AddTitle(Object& root) {
    // The shade spans the left 62 % of the root and fades from 0.8 alpha to none, which keeps the
    // text readable over whatever lies behind the menu.
    Image& shade = root.AddChild("Shade").Add<UiRect>().Stretch({0, 0}, {0.62f, 1}).Owner().Add<Image>();
    shade.color = kNight.WithAlpha(0.8f);
    shade.endColor = kNight.WithAlpha(0);

    constexpr theme::TextStyle kLogo{112, true, theme::kText, -0.01f};
    AddLabel(root, "LAST", {anchor::kLeft, {kLeft - 6, 206}}, kLogo);
    AddLabel(root, "LITRE", {anchor::kLeft, {kLeft - 6, 106}}, kLogo.In(theme::kAccent));

    // A fuel gauge on its last bar, with the pump that the driving HUD's gauge has.
    constexpr int kBars = 10;
    constexpr float kPump = 30;
    // The + 4 makes up for the gap that the last bar doesn't need. A step is (320 - 30 + 4) / 10 =
    // 29.4, a bar is 25.4 wide, and the tenth ends at 30 + 9 * 29.4 + 25.4 = 320, flush with the
    // buttons below.
    constexpr float kStep = (kButtonWidth - kPump + 4) / kBars;
    AddGlyph(root, Glyph::Fuel, {anchor::kLeft, {kLeft, 40}, {22, 22}}, theme::kDanger);
    for (int i = 0; i < kBars; ++i) {
        const Color color = i == 0 ? theme::kDanger : theme::kText.WithAlpha(0.22f);
        AddBox(root, "Bar", {anchor::kLeft, {kLeft + kPump + i * kStep, 40}, {kStep - 4, 8}}, color, 2);
    }
    AddLabel(root, "One van. One road. Not enough fuel.", {anchor::kLeft, {kLeft, 8}}, theme::kBody.Sized(18.5f));
}

// Reads the addresses from menu.config, so the config has to be in place before this runs.
void AddLinks(Object& root, MenuCanvas& menu) {
    struct Link {
        const char* label;
        Glyph glyph;
        // Refers to the string inside menu.config, which outlives this local table. It only
        // decides whether the button exists; the click goes to the member function.
        const std::string& address;
        void (MenuCanvas::*open)();
    };
    const Link links[] = {
        {"Rate the game", Glyph::Star, menu.config.storePage, &MenuCanvas::GoogleLink},
        {"News", Glyph::Speech, menu.config.messengerChannel, &MenuCanvas::TelegramLink},
        {"Videos", Glyph::Play, menu.config.videoChannel, &MenuCanvas::YoutubeLink},
        {"More from us", Glyph::Link, menu.config.promotedGame, &MenuCanvas::PromoButtonClick},
    };
    Object& row =
        AddStack(root, "Links", {anchor::kBottomLeft, {kLeft, 32}, {0, RowHeight()}}, Stack::Direction::Right);
    for (const Link& link : links) {
        // An empty address adds no child to the row, so the links that remain close up without a
        // hole.
        if (link.address.empty()) continue;
        Button& button = AddButton(row, link.label, Sized(0, RowHeight()), {link.glyph});
        button.Owner().Require<Image>().color = theme::kPanel;
        button.onClick.Add(&menu, link.open);
    }
}

// Returns the window's root, which the caller keeps as menu.settingsPanel. The close button here
// and the Settings button of the menu call the same method with opposite values.
Object& AddSettings(Object& root, MenuCanvas& menu) {
    const Window window = AddWindow(root, "Settings", Glyph::Settings, 480);
    window.root.SetName("SettingsPanel");
    window.close.onClick.Add(&menu, [&menu] { menu.ActiveSettingsPanel(false); });

    AddLabel(window.body, "Control sensitivity", {anchor::kLeft}, theme::kStrong);
    AddLabel(window.body, "How strongly the stick or the keys move you on foot.", {anchor::kLeft}, theme::kNote);
    auto& panel = window.root.Add<MenuSettingsPanel>();
    constexpr float kEndLabelWidth = 64;
    Object& scale = AddGroup(window.body, "Scale", Sized(window.width, RowHeight()));
    AddLabel(scale, "Gentle", {anchor::kLeft}, theme::kNote);
    AddLabel(scale, "Brisk", {anchor::kRight}, theme::kNote);
    // Takes 64 units off each end of the row, which leaves the two end labels clear of the slider.
    panel.senceSlider =
        AddSlider(scale, "Sensitivity", Sized(window.width - 2 * kEndLabelWidth, RowHeight()), 0.1f, 1, 0);
    // The listener is added once the slider is stored and fully built. It drops the new value,
    // since OnSliderChange takes none.
    panel.senceSlider->onValueChanged.Add(&panel, [&panel](float) { panel.OnSliderChange(); });
    return window.root;
}

void AddLoadingScreen(Object& root, LoadingManager& loader) {
    constexpr float kBarWidth = 440;
    Object& screen = AddLayer(root, "Loading");
    screen.SetActive(false);
    Image& cover = screen.Add<Image>();
    cover.color = kNight;
    // Stops clicks from reaching the menu's buttons underneath while a scene loads.
    cover.blocksPointers = true;

    AddGlyph(screen, Glyph::Fuel, {anchor::kCenter, {0, 84}, {64, 64}}, theme::kAccent);
    AddLabel(screen, "Filling up", {anchor::kCenter, {0, 22}}, theme::kHeading);
    AddLabel(screen, "Houses by the road hold fuel. Stop before the gauge makes you.", {anchor::kCenter, {0, -68}},
             theme::kNote);
    loader.loadingPanel = screen;
    loader.loadingSlider = AddBar(screen, "Progress", {anchor::kCenter, {0, -26}, {kBarWidth, 10}});
}

void AddSounds(Object& root) {
    Object& holder = root.AddChild("Sounds");
    auto& sound = holder.Add<MenuSound>();
    sound.buttonClick = sounds::AddFlatSource(holder, sounds::ButtonClick());
    sound.sliderChange = sounds::AddFlatSource(holder, sounds::SliderTick());
}

}  // namespace

void BuildMenuCanvas(Object& root, Config config) {
    AddScreenCanvas(root, theme::kHudOrder);
    root.Add<FreeCursor>();
    auto& menu = root.Add<MenuCanvas>();
    // Must come before AddLinks, which looks at the addresses in it.
    menu.config = std::move(config);
    auto& loader = root.AddChild("LoadingManager").Add<LoadingManager>();
    AddSounds(root);
    AddTitle(root);

    const Vec2 size{kButtonWidth, theme::kTouchTarget};
    AddButton(root, "Play", {anchor::kLeft, {kLeft, -76}, size}, {Glyph::Play, Key::Enter, true})
        .onClick.Add(&loader, [&loader] { loader.LoadScene(kGameSceneIndex); });
    // Sits 78 units below Play: a button's height of 66 and a gap of 12.
    Button& settings = AddButton(root, "Settings", {anchor::kLeft, {kLeft, -154}, size}, {Glyph::Settings});
    settings.Owner().Require<Image>().color = theme::kPanel;
    settings.onClick.Add(&menu, [&menu] { menu.ActiveSettingsPanel(true); });

    AddLinks(root, menu);
    menu.settingsPanel = AddSettings(root, menu);
    AddLoadingScreen(root, loader);
}

}  // namespace ll::hud
