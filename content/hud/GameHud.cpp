/*
 * Assembles the canvases for the background, the car and the walker, and wires them to the game's
 * components. The builders create widgets and hand them to components through fields, while small
 * components made here refresh texts and colours late in the frame from the fuel bar or the
 * player's car. The background canvas comes first, because the ResetCarOnRoad that the car canvas
 * needs lives on it. The components sit beside or above the widgets they switch off, not on them,
 * so they can switch them on again.
 */
#include "content/hud/GameHud.h"

#include <fmt/core.h>

#include "content/hud/BindingWidgets.h"
#include "content/hud/WalkerHud.h"
#include "content/hud/Widgets.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/car/ResetCarOnRoad.h"
#include "game/shell/BackgroundCanvas.h"
#include "game/shell/CarCanvas.h"
#include "game/story/MissionPanel.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/ui/Text.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll::hud {
namespace {

using theme::kGap;
using theme::kMargin;

/// Turns the fuel gauge red and makes it blink when the tank runs low, and says so when it is dry, so that a driver
/// whose eyes are on the road still notices.
class FuelWarning : public Component {
public:
    FuelWarning(Slider& gauge, Image& pump, Text& dry) : bar(gauge), glyph(pump), emptyText(dry) {}

    // Below a quarter full, the pump glyph pulses between the danger colour and a mix with 35
    // percent of the text colour, while the bar stays plain red. At exactly 0.25 the gauge still
    // looks normal.
    void OnLateFrame() override {
        constexpr float kLow = 0.25f;
        constexpr float kBlinksPerSecond = 1.5f;
        const float fill = bar->NormalizedValue();
        const bool low = fill < kLow;
        // The cosine is scaled to run from 0 to 1, one and a half times a second. Unscaled time
        // keeps the blinking at that pace when game time is slowed or stopped.
        const float blink = 0.5f + 0.5f * std::cos(static_cast<float>(Time::UnscaledNow()) * kTwoPi * kBlinksPerSecond);
        const Color color = low ? Lerp(theme::kDanger, theme::kText, 0.35f * blink) : theme::kAccent;
        glyph->color = color;
        bar->fill->color = low ? theme::kDanger : normalFill;
        // The words take the empty track's place.
        bar->Owner().SetActive(fill > 0);
        emptyText->Owner().SetActive(fill <= 0);
        // The alpha swings between 0.6 and 1, so the words stay readable throughout.
        emptyText->color = theme::kDanger.WithAlpha(0.6f + 0.4f * blink);
    }

    // This must run before the first OnLateFrame, which overwrites the bar's colour; read later,
    // it could save red as the normal colour.
    void OnStart() override { normalFill = bar->fill->color; }

private:
    Ref<Slider> bar;
    Ref<Image> glyph;
    Ref<Text> emptyText;
    Color normalFill;
};

void AddTripPanel(Object& root, BackgroundCanvas& canvas) {
    Object& panel = AddGroup(root, "Trip", {anchor::kTop, {0, -kMargin}, {396, theme::kStatusHeight}});
    AddSurface(panel);
    Image& pump = AddGlyph(panel, Glyph::Fuel, {anchor::kLeft, {14, 0}, {24, 24}}, theme::kAccent);
    canvas.fuelSlider = AddBar(panel, "Fuel", {anchor::kLeft, {46, 0}, {136, 10}});
    // The words have the same left edge and width as the bar, from 46 to 182, because FuelWarning
    // shows one or the other. The rule at 198 stays clear of both.
    Text& dry = AddLabel(panel, "Tank empty", {anchor::kLeft, {46, 0}, {136, 0}}, theme::kStrong.Sized(16));
    dry.alignment = anchor::kLeft;
    panel.Add<FuelWarning>(*canvas.fuelSlider, pump, dry);
    AddBox(panel, "Rule", {anchor::kLeft, {198, 0}, {1, 24}}, theme::kHairline);
    canvas.carDistanceText = AddLabel(panel, "", {anchor::kRight, {-14, 0}, {170, 0}}, theme::kStrong.Sized(17));
    canvas.carDistanceText->alignment = anchor::kCenter;
    canvas.carDistanceText->evenDigits = true;
}

// The announcement gets a layer of its own on `root`, so its large texts are not part of the
// mission column and do not stretch it.
MissionInformPanel& AddAnnouncement(Object& root) {
    auto& inform = AddLayer(root, "Announcement").Add<MissionInformPanel>();
    inform.informText = AddTag(inform.Owner(), "", anchor::kTop, {0, -150}, theme::kTitle.Sized(42));
    inform.moneyText = AddTag(inform.Owner(), "", anchor::kTop, {0, -228}, theme::kHeading.In(theme::kAccent));
    inform.startColor = theme::kText;
    inform.completeColor = theme::kAccent;
    return inform;
}

/// It shrinks to nothing with its texts.
MissionPanel& AddMissionPanel(Object& root) {
    constexpr float kWidth = 370;
    constexpr float kInset = 18;
    constexpr float kMarkerWidth = 4;
    Object& column =
        AddStack(root, "Mission", {anchor::kTopLeft, {kMargin, -kMargin}, {kWidth, 0}}, Stack::Direction::Down, 2, 10);
    AddSurface(column, theme::kPanel, kMarkerWidth);
    // This second image covers the whole column but is filled for just 4 / 370 of its width, which
    // leaves a strip 4 units wide at the edge. It grows in height with the column.
    Image& marker = column.Add<Image>();
    marker.color = theme::kAccent;
    marker.cornerRadius = kMarkerWidth;
    marker.fillAmount = kMarkerWidth / kWidth;

    const Place line{anchor::kLeft, {kInset, 0}, {kWidth - kInset - kGap, 0}};
    auto& panel = column.Add<MissionPanel>();
    panel.missionHeaderText = AddParagraph(column, "", line, theme::kStrong.In(theme::kAccent));
    panel.missionValuesText = AddParagraph(column, "", line, theme::kBody.Sized(17));
    panel.informPanel = AddAnnouncement(root);
    return panel;
}

void BuildBackgroundCanvas(Object& root) {
    AddScreenCanvas(root, theme::kHudOrder);
    auto& canvas = root.Add<BackgroundCanvas>();
    AddTripPanel(root, canvas);
    canvas.missionPanel = AddMissionPanel(root);
}

// The button and its underline are handed to `reset`, which is to work them from then on. `place`
// needs a real width: the underline is that width less both corners, and 0 would make it negative.
void AddResetButton(Object& root, const Place& place, ResetCarOnRoad& reset) {
    Button& button = AddButton(root, "Back to road", place, {Glyph::Restart, Key::Backspace});
    button.onClick.Add(&reset, &ResetCarOnRoad::ResetCarPosition);
    reset.resetButton = button;
    const Place underline{anchor::kBottom, {0, 3}, {place.size.x - 2 * theme::kCorner, 3}};
    reset.resetImage = AddBox(button.Owner(), "Cooldown", underline, theme::kAccent, 2);
}

/// The van's speed under the fuel gauge, or that its engine is off, for the views that show no dashboard.
class SpeedReadout : public Component {
public:
    explicit SpeedReadout(Text& shown) : text(shown) {}

    // With no player car the text keeps what it showed last. With the engine off the words replace
    // the speed, even if the car is still rolling.
    void OnLateFrame() override {
        const VEXO_CarController* car = PlayerCar();
        if (!car) return;
        if (car->engineRunning) {
            text->SetText(fmt::format("{} km/h", RoundToInt(car->AbsoluteSpeed())));
            text->color = theme::kText;
        } else {
            text->SetText("Engine off");
            text->color = theme::kDanger;
        }
    }

private:
    Ref<Text> text;
};

/// Only as the van slows down, when getting out may be on the driver's mind; at speed it would only hide the view, and
/// with the gas pressed, setting off or pushing against a tree, it would be beside the point.
class ExitReminder : public Component {
public:
    explicit ExitReminder(Object& shown) : reminder(shown) {}

    void OnLateFrame() override {
        const VEXO_CarController* car = PlayerCar();
        // Both limits must hold: at 10 km/h with the throttle at 0.5 the reminder is hidden, and
        // it appears once the throttle falls below 0.05. Without a car it is hidden too.
        const bool isShown = car && car->AbsoluteSpeed() < kShownBelowKmh && car->throttleInput_P < kOnTheGas;
        // SetActive is called on a change and not in each frame.
        if (reminder && reminder->IsActiveSelf() != isShown) reminder->SetActive(isShown);
    }

private:
    static constexpr float kShownBelowKmh = 20;
    static constexpr float kOnTheGas = 0.05f;
    Ref<Object> reminder;
};

/// The engine key's hint says what a press would do, so that a stalled driver is not told to switch off a running
/// engine.
class EngineHint : public Component {
public:
    explicit EngineHint(Text& hint) : label(hint) {}

    void OnLateFrame() override {
        const VEXO_CarController* car = PlayerCar();
        if (label && car) label->SetText(car->engineRunning ? kStop : kStart);
    }

    // BuildCarCanvas also uses kStop as the hint's first text and to find that text again, so it
    // must differ from the other labels on the canvas.
    static constexpr const char* kStart = "Start engine";
    static constexpr const char* kStop = "Stop engine";

private:
    Ref<Text> label;
};

void AddSpeedReadout(Object& root) {
    // This is the height of the trip panel's lower edge plus one gap, measured down from the top
    // of the screen.
    const float below = -(kMargin + theme::kStatusHeight + kGap);
    Text& text = AddTag(root, "", anchor::kTop, {0, below}, theme::kStrong.Sized(18));
    text.evenDigits = true;
    root.Add<SpeedReadout>(text);
}

// The top right corner has two slots. The first is shared by the exit button and the reminder, and
// the second, one row and a gap lower, holds the reset button.
void BuildCarCanvas(Object& root, ControllerChanger& changer, ResetCarOnRoad& reset) {
    AddScreenCanvas(root, theme::kHudOrder);
    root.Add<FreeCursor>();
    AddSpeedReadout(root);

    const Vec2 size{IsTouchDevice() ? 200 : 290, RowHeight()};
    const Place first{anchor::kTopRight, Vec2(-kMargin), size};
    AddResetButton(root, {anchor::kTopRight, first.offset - Vec2{0, size.y + kGap}, size}, reset);

    // The button covers this whenever it is offered.
    Object& reminder = AddGroup(root, "ExitReminder", first);
    AddSurface(reminder);
    AddParagraph(reminder, "To get out, stop and let go of the pedals", Sized(size.x - 2 * kGap, 0),
                 theme::kNote.In(theme::kText));
    // The component goes on `root`, since the reminder it controls is inactive for much of the
    // time.
    root.Add<ExitReminder>(reminder);

    Button& exit = AddButton(root, "Get out", first, {Glyph::Exit, Key::F, true});
    exit.onClick.Add(&changer, [&changer] { changer.ChangeController(false); });
    root.Add<CarCanvas>().exitCarButton = exit.Owner();

    // Touch devices get no key hints, and therefore no EngineHint either.
    if (IsTouchDevice()) return;
    AddDrivingHints(root, {{{"Throttle", "Brake", "Steering"}, "Drive"},
                           {{"Handbrake"}, "Handbrake"},
                           {{"Low Beam Lights"}, "Lights"},
                           {{"Change Camera"}, "View: behind, cab, top"},
                           {{"Start/Stop Engine"}, EngineHint::kStop}});
    // AddDrivingHints returns nothing, so the engine's label is found by its text. This has to
    // happen here, before an EngineHint can change the words to kStart.
    for (Text* text : root.GetAllInChildren<Text>()) {
        if (text->GetText() == EngineHint::kStop) root.Add<EngineHint>(*text);
    }
}

}  // namespace

// `links` is const, but its members are references, so the fields of the objects behind them can
// still be set. The two canvases are stored in the changer first and then built through it.
void AddGameHud(SceneBuilder& scene, const GameHudLinks& links) {
    Object& background = scene.Add("BackgroundCanvas");
    BuildBackgroundCanvas(background);

    // The reset's cooldown goes on while the player is on foot.
    links.changer.carCanvas = scene.Add("CarCanvas");
    BuildCarCanvas(*links.changer.carCanvas, links.changer, background.Add<ResetCarOnRoad>());

    links.changer.playerCanvas = scene.Add("CharacterCanvas");
    BuildCharacterCanvas(*links.changer.playerCanvas, links);
}

}  // namespace ll::hud
