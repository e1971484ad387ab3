/*
 * Builds the driving HUD and stores the parts that change while driving in the fields of one
 * VEXO_UIManager. Build adds the manager first, since the functions that follow fill it as they
 * create widgets. Gauges, gear controls, switches and markers live in the Dashboard layer, while
 * the banner and the Options button hang from the root and so don't vanish with it. IsTouchDevice
 * is asked during the build, so the choice of layout, switches and key hints is fixed from then
 * on.
 */
#include "content/hud/VehicleHud.h"

#include <fmt/core.h>

#include "content/hud/BindingWidgets.h"
#include "content/hud/Dial.h"
#include "content/hud/TouchCanvas.h"
#include "content/hud/Widgets.h"
#include "platform/input/Cursor.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/extras/ui/VEXO_UI_DashboardButton.h"
#include "vehicle/extras/ui/VEXO_UI_Informer.h"

namespace ll::hud {
namespace {

using theme::kGap;
using theme::kMargin;
using ButtonType = VEXO_UI_DashboardButton::ButtonType;

constexpr float kDialSize = 190;
// The ring of the levels reaches 14 units beyond the dial on each side.
constexpr float kLevelsSize = kDialSize + 28;
/// The badges of the levels reach below the dial, from its middle.
constexpr float kBadgeBottom = 96;
/// The lamps keep this far above the dial.
constexpr float kTelltaleGap = 16;

Object& AddDashboardButton(Object& parent, std::string name, const Place& place, Glyph glyph, ButtonType type,
                           Key key = Key::None) {
    Object& button = AddRoundButton(parent, std::move(name), place, {glyph, key}).Owner();
    button.Add<VEXO_UI_DashboardButton>().buttonType = type;
    return button;
}

/// An arc beside the dial that fills upward; `side` is -1 on the left and 1 on the right.
Image& AddLevel(Object& cluster, std::string name, Glyph glyph, float side, Color color) {
    const auto addArc = [&](std::string arcName, Color arcColor) -> Image& {
        Image& arc = AddRing(cluster, std::move(arcName), Sized(kLevelsSize, kLevelsSize), arcColor, 8);
        // The sign of `side` mirrors the arc. On the right it runs from 125 by -70 to 55, on the
        // left from -125 by 70 to -55.
        arc.arcStart = side * 125;
        arc.arcSweep = side * -70;
        return arc;
    };
    // The track has the same shape as the level and is added first, so it shows only where the
    // level isn't filled. The level comes last and is the one returned, for the manager to change.
    addArc("Track", theme::kPanel);
    // With a height of 28 and its middle at 14 - 96 = -82, the badge ends exactly at kBadgeBottom,
    // which AddDashboard relies on to keep clear of the pedals.
    const Place below{anchor::kCenter, {side * 88, 14 - kBadgeBottom}, {28, 28}};
    AddRing(cluster, "Badge", below, theme::kPanel);
    AddGlyph(cluster, glyph, {below.anchor, below.offset, {17, 17}}, color);
    return addArc(std::move(name), color);
}

void AddTelltales(Object& cluster, VEXO_UIManager& manager) {
    constexpr float kHeight = 32;
    // The offset lifts the row's top edge 16 + 32 = 48 above the dial, which leaves its lower edge
    // 16 above it.
    Object& row = AddStack(cluster, "Telltales", {anchor::kTop, {0, kTelltaleGap + kHeight}, {0, kHeight}},
                           Stack::Direction::Right, 4, 8);
    AddSurface(row, theme::kRaised.WithAlpha(0.72f), 16);
    const auto addLamp = [&row](Glyph glyph) -> Image& { return AddGlyph(row, glyph, Sized(24, 20)); };
    // An aid's lamp is a plate behind dark letters.
    const auto addAid = [&row](const char* name) -> Image& {
        Image& plate = AddBox(row, fmt::format("{} Lamp", name), Sized(34, 18), kWhite, 4);
        AddLabel(plate.Owner(), name, {}, theme::kStrong.Sized(12).In(Color::Hex(0x7C8188)));
        // The manager gets the plate alone, so the letters keep their grey whatever colour the
        // plate takes.
        return plate;
    };
    // The row lines up its children in the order they are added, which puts the turn signals at
    // its two ends.
    manager.left = addLamp(Glyph::TurnLeft);
    manager.headlights = addLamp(Glyph::Headlights);
    manager.ABS = addAid("ABS");
    manager.ESP = addAid("ESP");
    manager.TCS = addAid("TCS");
    manager.right = addLamp(Glyph::TurnRight);
}

void AddGauges(Object& cluster, VEXO_UIManager& manager) {
    AddRoundSurface(cluster, theme::kPanel);
    // The dial shows engine revs although its needle is kept in `speedometer`; the speed is the
    // number in the middle. Face and needle both take their scale from `revs`, so a change there
    // keeps them in step.
    const DialScale revs{.redFrom = 6500};
    manager.speedometer.needle = AddDial(cluster, revs, 0.52f);
    manager.speedometer.multiplierRotation = -revs.DegreesPerUnit();

    manager.speedText = AddLabel(cluster, "0", {anchor::kCenter, {0, 8}, {84, 0}}, theme::kTitle.Sized(40));
    // Digits of equal width keep the number from shifting sideways as it changes.
    manager.speedText->evenDigits = true;
    manager.speedUnitText =
        AddLabel(cluster, "", {anchor::kCenter, {0, -20}}, theme::kCaption.In(theme::kDimText).Sized(12));
    manager.gearText = AddLabel(cluster, "N", {anchor::kCenter, {0, -50}}, theme::kHeading.In(theme::kAccent));
    manager.RPMText = AddLabel(cluster, "", {anchor::kCenter, {0, -76}}, theme::kNote.Sized(13));
    manager.RPMText->evenDigits = true;

    manager.gas = AddLevel(cluster, "Fuel", Glyph::Fuel, -1, theme::kAccent);
    manager.NOS = AddLevel(cluster, "Nos", Glyph::Boost, 1, theme::kText);
    AddTelltales(cluster, manager);
}

// A lever with four notches. The track is three notches long, as four positions have three steps
// between them, and the half notch left at each end gives the knob room inside the panel.
Object& AddSelector(Object& cluster, const Place& place) {
    Object& selector = AddGroup(cluster, "Selector", place);
    AddSurface(selector, theme::kPanel, place.size.x / 2);
    const float notch = place.size.y / 4;
    Object& track = AddGroup(selector, "Track", Sized(0, 3 * notch));

    Slider& slider = selector.Add<Slider>();
    slider.vertical = slider.wholeNumbers = true;
    slider.handle = AddRing(track, "Knob", Sized(notch - 4, notch - 4), theme::kAccent, 3).Owner().Get<UiRect>();
    slider.SetRange(0, 3);
    for (int i = 0; i < 4; ++i) {
        // Letter i marks slider value i. The offsets run from -1.5 to 1.5 notches, so D is at the
        // bottom with value 0 and P at the top with value 3, each where the knob stops.
        AddLabel(track, std::string(1, "DNRP"[i]), {anchor::kCenter, {0, (i - 1.5f) * notch}}, theme::kStrong);
    }
    selector.Add<VEXO_UI_DashboardSlider>();
    return selector;
}

/// `corner` is the bottom right one of the column, from the screen's.
void AddGearControls(Object& dashboard, VEXO_UIManager& manager, Vec2 corner) {
    const float size = RowHeight();
    // Raises a place above the shared corner. Gear Down stands on the corner itself, Gear Up one
    // button and a gap higher.
    const auto at = [corner](float height) { return Vec2{corner.x, corner.y + height}; };
    manager.gearUp = AddDashboardButton(dashboard, "Gear Up", {anchor::kBottomRight, at(size + kGap), Vec2(size)},
                                        Glyph::Plus, ButtonType::GearUp);
    manager.gearDown = AddDashboardButton(dashboard, "Gear Down", {anchor::kBottomRight, at(0), Vec2(size)},
                                          Glyph::Minus, ButtonType::GearDown);
    manager.dnrp = AddSelector(dashboard, {anchor::kBottomRight, at(0), {size, 4 * size}});
    // The selector covers the same corner as the two buttons, so they must not be shown together;
    // all three start hidden. The loop reads the fields back and has to follow the assignments.
    for (Object* control : {manager.gearUp, manager.gearDown, manager.dnrp}) control->SetActive(false);
}

void AddSwitches(Object& dashboard) {
    const Vec2 size(RowHeight());
    // Leaves the corner itself to the Options button, which is as wide as one switch, and keeps
    // two gaps between them.
    const Place corner{anchor::kTopRight, {-kMargin - size.x - 2 * kGap, -kMargin}, size};
    Object& row = AddStack(dashboard, "Switches", corner, Stack::Direction::Right, 6);
    const auto add = [&](std::string name, Glyph glyph, ButtonType type) {
        AddDashboardButton(row, std::move(name), {.size = size}, glyph, type);
    };
    add("Left Indicator", Glyph::TurnLeft, ButtonType::LeftIndicator);
    add("Hazard Lights", Glyph::Hazard, ButtonType::HazardLights);
    add("Right Indicator", Glyph::TurnRight, ButtonType::RightIndicator);
    add("Unhitch", Glyph::Trailer, ButtonType::TrailAttachDetach);
    add("Engine", Glyph::Power, ButtonType::StartEngine);
    // The touch controls have these two.
    if (IsTouchDevice()) return;
    add("Headlights", Glyph::Headlights, ButtonType::Headlights);
    add("Change Camera", Glyph::Camera, ButtonType::ChangeCamera);
}

Object& AddMarker(Object& dashboard, std::string text, Glyph glyph, Color color) {
    // One margin below the row of switches. Both markers use this same place, so they would cover
    // each other if shown at once.
    const Place belowSwitches{anchor::kTopRight, {-kMargin, -2 * kMargin - RowHeight()}, {0, 34}};
    Object& marker = AddStack(dashboard, text, belowSwitches, Stack::Direction::Right, 6, 12);
    AddSurface(marker, theme::kPanel, 17);
    AddGlyph(marker, glyph, Sized(18, 18), color);
    AddLabel(marker, text, {}, theme::kCaption.In(theme::kText));
    marker.SetActive(false);
    return marker;
}

void AddDashboard(Object& root, VEXO_UIManager& manager) {
    Object& dashboard = AddLayer(root, "Dashboard");
    manager.dashboard = dashboard;
    // The car is in the middle of the screen, so the gauges keep to its right. On a touch screen they stand over the
    // pedals, out of the right thumb's way, and the gears lie beside the brake, within its reach.
    const float gaugesBelow = kBadgeBottom - kDialSize / 2;
    const float gaugesBeside = kLevelsSize / 2 - kDialSize / 2;
    Vec2 gauges{-2 * kMargin, kMargin};
    // Left of the dial, its ring and two gaps: -40 - 190 - 14 - 20 = -264.
    Vec2 gears{gauges.x - kDialSize - gaugesBeside - 2 * kGap, kMargin};
    if (IsTouchDevice()) {
        const Vec2 pedals = PedalsCorner();
        // Centres the dial over the pedals, which reach from 36 to 304 from the right edge. Their
        // middle is 170, and -(304 + 36 - 190) / 2 = -75 puts the dial's middle at 75 + 95 = 170.
        // Its height is 330 + 10 + 1 = 341.
        gauges = {-(pedals.x + kTouchInset - kDialSize) / 2, pedals.y + kGap + gaugesBelow};
        gears = {-pedals.x - kTouchSpacing, kTouchInset};
    }
    Object& cluster = AddGroup(dashboard, "Gauges", {anchor::kBottomRight, gauges, Vec2(kDialSize)});
    AddGauges(cluster, manager);
    AddGearControls(dashboard, manager, gears);
    AddSwitches(dashboard);
    manager.recording = AddMarker(dashboard, "RECORDING", Glyph::Record, theme::kDanger);
    manager.replaying = AddMarker(dashboard, "REPLAY", Glyph::Play, theme::kAccent);
    // The rest is for keys, so anything that touch screens need as well belongs above this return.
    if (IsTouchDevice()) return;
    AddDrivingHints(dashboard, {{{"Throttle", "Brake", "Steering"}, "Drive"},
                                {{"Handbrake"}, "Handbrake"},
                                {{"NOS"}, "Boost"},
                                {{"Change Camera"}, "Camera"},
                                {{"Record", "Replay"}, "Record, replay"}});
}

void AddBanner(Object& root) {
    Object& banner = AddStack(root, "Banner", {anchor::kBottom, {0, 300}, {0, 46}}, Stack::Direction::Right, 0, 20);
    AddSurface(banner, theme::kWindow, 23);
    FadeIn(banner);
    banner.SetActive(false);

    // The informer is on the root because the banner starts inactive; on the banner it would be
    // switched off along with it.
    auto& informer = root.Add<VEXO_UI_Informer>();
    informer.cGroup = banner.Get<CanvasGroup>();
    informer.informerText = AddLabel(banner, "", {});
}

void Build(Object& root) {
    AddScreenCanvas(root, theme::kHudOrder);
    root.Add<FreeCursor>();
    auto& manager = root.Add<VEXO_UIManager>();

    AddDashboard(root, manager);
    AddBanner(root);
    // A child of the root, so the options stay within reach when the dashboard is hidden.
    AddDashboardButton(root, "Options", {anchor::kTopRight, Vec2(-kMargin), Vec2(RowHeight())}, Glyph::Settings,
                       ButtonType::Options, Key::Escape);
    AddVehicleOptions(manager);
}

}  // namespace

Template<VEXO_UIManager> VehicleHud() {
    return {"Vehicle HUD", &Build};
}

}  // namespace ll::hud
