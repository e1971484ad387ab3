/*
 * Fills the workshop's eight panels with tiles, buttons and sliders, and lists them in a table of
 * names and builder functions. A builder turns the root it is given into a tray, then adds objects
 * that carry the customization widgets. A click or a slider move goes to the widget's own handler,
 * and the marks are conditions that read the player's customizer or a widget's state when they are
 * evaluated. Handlers and conditions run after the builder has returned, so they hold copies, or
 * references to objects inside the panel.
 */
#include <fmt/core.h>

#include "content/hud/Highlight.h"
#include "content/hud/Widgets.h"
#include "content/hud/WorkshopHud.h"
#include "content/kit/Icon.h"
#include "content/models/Accessories.h"
#include "content/vehicles/Customizing.h"
#include "vehicle/extras/customization/Managers.h"
#include "vehicle/extras/customization/TuningWidgets.h"
#include "vehicle/extras/customization/VEXO_CustomizationSetups.h"
#include "vehicle/extras/ui/TextWidgets.h"

namespace ll::hud {
namespace {

using theme::kGap;
using Loadout = VEXO_CustomizationLoadout;

const Vec2 kTileSize{112, 104};
// Lifts the picture above the middle of the tile, to leave room for the name along the bottom
// edge.
const Vec2 kPictureOffset{0, 12};
const Place kTileSymbol{anchor::kCenter, kPictureOffset, {50, 50}};
constexpr theme::TextStyle kTileText = theme::kNote.In(theme::kText);
/// Lighter than a button, so that tyres and black paint stand out.
constexpr Color kTileColor = Color::Hex(0x454d57);

// `height` is that of the content; the tray adds a gap above and below it. The width starts at 0
// and is left to the stack.
void MakeTray(Object& root, float height) {
    root.Add<UiRect>().Pin(anchor::kCenter, {}, {0, height + 2 * kGap});
    root.Add<Stack>(Stack::Direction::Right, kGap, kGap);
    AddSurface(root, theme::kWindow, 1.5f * theme::kCorner).blocksPointers = true;
    FadeIn(root);
}

/// A button that carries a `Widget` and calls its handler.
template <class Widget>
Widget& AddTile(Object& tray, const char* name, void (Widget::*handler)(), Vec2 size = kTileSize) {
    // The widget has to exist before the button, because the click is bound to that very instance.
    // Callers fill in the widget's fields after this returns, which is early enough as the handler
    // reads them only on a click.
    Object& tile = AddGroup(tray, name, {.size = size});
    AddSurface(tile, kTileColor);
    AddLabel(tile, name, {anchor::kBottom, {0, 6}, {size.x - kGap, 0}}, kTileText);
    auto& widget = tile.Add<Widget>();
    tile.Add<Button>().onClick.Add(&widget, handler);
    return widget;
}

// Marks the tile while the player's stored loadout satisfies `isChosen`. Without a customizer
// there is nothing to compare with, so no tile is marked, not even the one for "None".
void MarkWhenStored(CustomizationWidget& tile, std::function<bool(const Loadout&)> isChosen) {
    MarkWhen(tile.Owner(), [&tile, isChosen = std::move(isChosen)] {
        VEXO_Customizer* customizer = tile.PlayerCustomizer();
        return customizer && isChosen(customizer->GetLoadout());
    });
}

void AddNothingSymbol(Object& tile) {
    AddGlyph(tile, Glyph::Close, {kTileSymbol.anchor, kPictureOffset, {34, 34}}, theme::kDimText);
}

// The pictures come out in the order of the accessories, so one index serves both lists.
std::vector<Sprite> PicturesOf(const std::vector<models::Accessory>& accessories, const Quat& view) {
    std::vector<Sprite> pictures;
    for (const auto& one : accessories) pictures.push_back(kit::DrawIcon({one.model, one.painted, one.lit}, {view}));
    return pictures;
}

/// What tells one panel of accessories from another.
template <class Widget>
struct Shelf {
    // Name of the extra first tile, which takes the accessory off.
    const char* nothing;
    const std::vector<models::Accessory>& accessories;
    // Must be as long as `accessories` and in the same order.
    const std::vector<Sprite>& pictures;
    float pictureSize;
    // The field of the widget that receives the tile's index; its handler works from that.
    int Widget::*index;
    void (Widget::*handler)();
    // The field of the loadout that holds the chosen index, compared with the tile's own to place
    // the mark.
    int Loadout::*stored;
};

// Builds one tile for "nothing" and one for each accessory. The member pointers in the shelf let
// wheels, spoilers and sirens share this code although their widgets are unrelated types with
// differently named fields.
template <class Widget>
void BuildShelf(Object& root, const Shelf<Widget>& shelf) {
    MakeTray(root, kTileSize.y);
    // `std::ssize` is signed on purpose: `kNoChoice` lies below 0, and compared with an unsigned
    // size it would turn into a huge number and end the loop before its first tile.
    for (int i = kNoChoice; i < std::ssize(shelf.accessories); ++i) {
        Widget& tile = AddTile(root, i == kNoChoice ? shelf.nothing : shelf.accessories[i].name, shelf.handler);
        tile.*shelf.index = i;
        // `kNoChoice` is no valid index, so the lists may only be read in the other branch.
        if (i == kNoChoice) {
            AddNothingSymbol(tile.Owner());
        } else {
            AddPicture(tile.Owner(), "Picture", {anchor::kCenter, kPictureOffset, Vec2(shelf.pictureSize)},
                       shelf.pictures[i]);
        }
        // Copies the member pointer out of the shelf. The shelf is a temporary of the caller and
        // is gone by the time the condition is evaluated.
        MarkWhenStored(tile, [i, stored = shelf.stored](const Loadout& loadout) { return loadout.*stored == i; });
    }
}

void BuildWheels(Object& root) {
    // Drawn when the panel is first built and kept from then on, so building it again costs no new
    // drawing.
    static const auto pictures = PicturesOf(models::Wheels(), Yaw(-70));
    BuildShelf<VEXO_UI_Wheel>(root, {"Stock", models::Wheels(), pictures, 70, &VEXO_UI_Wheel::wheelIndex,
                                     &VEXO_UI_Wheel::OnClick, &Loadout::wheel});
}

void BuildSpoilers(Object& root) {
    static const auto pictures = PicturesOf(models::Spoilers(), Euler(-20, 0, 0) * Yaw(42));
    BuildShelf<VEXO_UI_Spoiler>(root, {"None", models::Spoilers(), pictures, 92, &VEXO_UI_Spoiler::index,
                                       &VEXO_UI_Spoiler::OnClick, &Loadout::spoiler});
}

void BuildSirens(Object& root) {
    static const auto pictures = PicturesOf(models::Sirens(), kit::IconView{}.rotation);
    BuildShelf<VEXO_UI_Siren>(root, {"None", models::Sirens(), pictures, 92, &VEXO_UI_Siren::index,
                                     &VEXO_UI_Siren::Upgrade, &Loadout::siren});
}

void BuildPaints(Object& root) {
    // The order must follow `PickedColor`, because the position in this list is cast to that enum
    // below.
    constexpr const char* kNames[] = {"Orange", "Red", "Green", "Blue", "Black", "White", "Cyan", "Magenta", "Pink"};
    MakeTray(root, kTileSize.y);
    for (int i = 0; i < std::ssize(kNames); ++i) {
        VEXO_UI_Color& tile = AddTile(root, kNames[i], &VEXO_UI_Color::OnClick);
        tile.pickedColor = static_cast<VEXO_UI_Color::PickedColor>(i);
        const Color color = VEXO_UI_Color::ColorOf(tile.pickedColor);
        // The swatch is made opaque whatever alpha the paint carries; the comparison below uses
        // the colour as the widget gives it.
        AddRoundSurface(AddGroup(tile.Owner(), "Swatch", kTileSymbol), color.WithAlpha(1));
        // The loadout stores the paint itself and no index, so the tile is recognised by its
        // colour.
        MarkWhenStored(tile, [color](const Loadout& loadout) { return IsSameColor(loadout.paint, color); });
    }
}

void BuildNeons(Object& root) {
    MakeTray(root, kTileSize.y);
    for (int i = kNoChoice; i < std::ssize(models::kNeons); ++i) {
        VEXO_UI_Neon& tile = AddTile(root, i == kNoChoice ? "None" : models::kNeons[i].name, &VEXO_UI_Neon::Upgrade);
        // "None" carries a blank projection rather than a null material. For the others,
        // `NeonMaterials()` has to be in the order of `kNeons`.
        tile.material = i == kNoChoice ? vehicles::BlankProjection() : vehicles::NeonMaterials()[i];
        MarkWhenStored(tile, [i](const Loadout& loadout) { return loadout.neonIndex == i; });
        if (i == kNoChoice) {
            AddNothingSymbol(tile.Owner());
            // The tube below is drawn only for real neons.
            continue;
        }
        const Color color = tile.material->color;
        AddBox(tile.Owner(), "Glow", {anchor::kCenter, kPictureOffset, {80, 26}}, color, 13).softness = 14;
        // The tube is three quarters of the way to white, so it looks hotter than its glow: pure
        // red (1, 0, 0) becomes (1, 0.75, 0.75).
        AddBox(tile.Owner(), "Tube", {anchor::kCenter, kPictureOffset, {66, 7}}, Lerp(color, kWhite, 0.75f), 4);
    }
}

// Two groups in one tray: first the buttons that pick a side of the car, then, behind a thin rule,
// the decals to put there.
void BuildDecals(Object& root) {
    constexpr const char* kLocations[] = {"Front", "Back", "Left", "Right"};
    MakeTray(root, kTileSize.y);
    for (int i = 0; i < std::ssize(kLocations); ++i) {
        Button& button = AddButton(root, kLocations[i], Sized(78, kTileSize.y));
        auto& picker = button.Owner().Add<VEXO_UI_DecalSetLocation>();
        picker.SetLocation(i);
        button.onClick.Add(&picker, &VEXO_UI_DecalSetLocation::Upgrade);
        // The decal tiles are added further down, so the lookup belongs inside the condition: at
        // this point it would find none. The first tile found tells the current location.
        MarkWhen(button.Owner(), [&root, i] { return root.GetInChildren<VEXO_UI_Decal>()->location == i; });
    }
    AddBox(root, "Rule", Sized(1, kTileSize.y), theme::kHairline);

    for (int i = kNoChoice; i < std::ssize(models::Decals()); ++i) {
        VEXO_UI_Decal& tile =
            AddTile(root, i == kNoChoice ? "None" : models::Decals()[i].name, &VEXO_UI_Decal::Upgrade);
        tile.material = i == kNoChoice ? vehicles::BlankProjection() : vehicles::DecalMaterials()[i];
        if (i == kNoChoice) AddNothingSymbol(tile.Owner());
        // The "None" tile gets a picture too, from the blank projection's texture.
        AddPicture(tile.Owner(), "Picture", {anchor::kCenter, kPictureOffset, {100, 100}}, tile.material->texture);
        // Each location has a decal of its own, so the manager is asked for the one at the tile's
        // current location. When the location changes, the mark moves to the decal worn there.
        MarkWhen(tile.Owner(), [&tile, i] {
            auto* decals = tile.PlayerManager(&VEXO_Customizer::DecalManager);
            return decals && decals->IndexAt(tile.location) == i;
        });
    }
}

// A wide tile with a symbol, a plus sign, the level as a figure and a row of steps that light up
// as the level rises.
void AddUpgradeTile(Object& tray, const char* name, Glyph glyph, VEXO_UI_Upgrade::UpgradeClass kind) {
    VEXO_UI_Upgrade& upgrade = AddTile(tray, name, &VEXO_UI_Upgrade::OnClick, {200, kTileSize.y});
    upgrade.upgradeClass = kind;
    Object& tile = upgrade.Owner();
    AddGlyph(tile, glyph, {anchor::kTopLeft, {20, -14}, {34, 34}}, theme::kAccent);
    AddGlyph(tile, Glyph::Plus, {anchor::kTopRight, {-20, -19}, {24, 24}});
    // Handed to the widget, which owns the figure from here on; "0" is only the starting text.
    upgrade.levelText = AddLabel(tile, "0", {anchor::kTop, {0, -13}}, theme::kHeading);

    Object& steps = AddStack(tile, "Steps", {anchor::kCenter, {0, -9}, {0, 8}}, Stack::Direction::Right, 5);
    // Steps count from 1, so level 0 lights none. At level 2 the conditions of steps 1 and 2 hold
    // and the rest stay dark.
    for (int level = 1; level <= UpgradePart::kTopLevel; ++level) {
        Object& step = AddBox(steps, "Step", Sized(28, 8), theme::kTrack, 4).Owner();
        // The lit bar is a child of the dark one and has the same size, so it covers it when
        // shown.
        step.Add<Highlight>(AddBox(step, "Reached", Sized(28, 8), theme::kAccent, 4),
                            [&upgrade, level] { return upgrade.Level() >= level; });
    }
}

void BuildUpgrades(Object& root) {
    using Kind = VEXO_UI_Upgrade::UpgradeClass;
    MakeTray(root, kTileSize.y);
    AddUpgradeTile(root, "Engine torque", Glyph::Boost, Kind::Engine);
    AddUpgradeTile(root, "Handling", Glyph::SteeringWheel, Kind::Handling);
    AddUpgradeTile(root, "Brakes", Glyph::Handbrake, Kind::Brake);
    AddUpgradeTile(root, "Top speed", Glyph::Gauge, Kind::Speed);
}

constexpr theme::TextStyle kSliderText = theme::kNote.Sized(14);
constexpr float kSliderInset = 12;

/// A line of the tuning panel: a slider with its name above the track.
Slider& AddTuningSlider(Object& parent, const std::string& name, float width, Vec2 range, std::string_view caption) {
    // The slider starts at the low end of its range.
    Slider& slider = AddSlider(parent, name, Sized(width, theme::kTouchTarget), range.x, range.y, range.x);
    AddLabel(slider.Owner(), caption, {anchor::kLeft, {kSliderInset, 23}}, kSliderText);
    return slider;
}

// One quantity that is set separately for the front and the rear axle, over the same range.
struct SuspensionSetting {
    const char* name;
    VEXO_UI_CustomizationSlider::CustomizationClass front, rear;
    Vec2 range;
    // Decides who writes the figure beside the slider: the slider's link, or a text reader of its
    // own.
    bool wholeNumbers;
};

void AddSuspensionColumn(Object& tray, const SuspensionSetting& setting) {
    constexpr float kWidth = 168;
    Object& column = AddStack(tray, setting.name, Sized(kWidth, 0), Stack::Direction::Down, 0);
    for (const auto kind : {setting.front, setting.rear}) {
        // Serves as the object's name and as the caption, as in "Front camber".
        const std::string name = fmt::format("{} {}", kind == setting.front ? "Front" : "Rear", setting.name);
        Slider& slider = AddTuningSlider(column, name, kWidth, setting.range, name);
        Text& value = AddLabel(slider.Owner(), "", {anchor::kRight, {-kSliderInset, 23}}, kSliderText.In(theme::kText));
        auto& link = slider.Owner().Add<VEXO_UI_CustomizationSlider>();
        link.customizationClass = kind;
        // `OnSlider` takes no argument, so the new value is dropped here.
        slider.onValueChanged.Add(&link, [&link](float) { link.OnSlider(); });
        // Travel and drop move within fractions such as 0.1 to 0.4, where a whole number would
        // tell nothing; their text gets a separate reader instead.
        if (setting.wholeNumbers) {
            link.sliderValue = value;
        } else {
            value.Owner().Add<VEXO_UISliderTextReader>();
        }
    }
}

// Three sliders from 0 to 1 in one row, joined by a picker that knows which colour of the car they
// mix.
void AddColorMixer(Object& column, const char* name, VEXO_ColorPickerBySliders::ColorType type) {
    Object& row = AddStack(column, name, Sized(0, theme::kTouchTarget), Stack::Direction::Right, 0);
    const auto addChannel = [&](const char* channel, Color color, const char* caption) -> Slider& {
        Slider& slider = AddTuningSlider(row, fmt::format("{} {}", name, channel), 108, {0, 1}, caption);
        slider.fill->color = color;
        return slider;
    };
    auto& picker = row.Add<VEXO_ColorPickerBySliders>();
    picker.colorType = type;
    // Only the red slider is given a caption, so the name stands once, at the start of the row.
    picker.redSlider = addChannel("red", theme::kDanger, name);
    picker.greenSlider = addChannel("green", Color::Hex(0x62c46a), "");
    picker.blueSlider = addChannel("blue", Color::Hex(0x5a96f0), "");
}

void BuildTuning(Object& root) {
    using enum VEXO_UI_CustomizationSlider::CustomizationClass;
    const SuspensionSetting settings[] = {
        {"camber", Cambers_Front, Cambers_Rear, {-12, 12}, true},
        {"springs", SuspensionSprings_Front, SuspensionSprings_Rear, {25000, 90000}, true},
        {"dampers", SuspensionDampers_Front, SuspensionDampers_Rear, {1500, 7000}, true},
        {"travel", SuspensionDistances_Front, SuspensionDistances_Rear, {0.1f, 0.4f}, false},
        {"drop", SuspensionTargets_Front, SuspensionTargets_Rear, {0.1f, 0.9f}, false}};
    // Two slider rows high: front above rear in the suspension columns, headlights above tyre
    // smoke in the colours.
    MakeTray(root, 2 * theme::kTouchTarget);
    for (const SuspensionSetting& setting : settings) AddSuspensionColumn(root, setting);

    // 324 is three channel sliders of 108 side by side; change the two together.
    Object& colors = AddStack(root, "Colours", Sized(324, 0), Stack::Direction::Down, 0);
    AddColorMixer(colors, "Headlights", VEXO_ColorPickerBySliders::ColorType::Headlights);
    AddColorMixer(colors, "Tyre smoke", VEXO_ColorPickerBySliders::ColorType::WheelSmoke);
}

}  // namespace

// Nothing is built here: the table only pairs names with functions. The entries must stay in the
// order in which the struct declares its fields, as designated initializers require.
VEXO_CustomizationSetups CustomizationSetups() {
    return {.customization = {"Tuning Panel", &BuildTuning},
            .decals = {"Decals Panel", &BuildDecals},
            .neons = {"Neon Panel", &BuildNeons},
            .paints = {"Paint Panel", &BuildPaints},
            .sirens = {"Sirens Panel", &BuildSirens},
            .spoilers = {"Spoilers Panel", &BuildSpoilers},
            .upgrades = {"Upgrades Panel", &BuildUpgrades},
            .wheels = {"Wheels Panel", &BuildWheels}};
}

}  // namespace ll::hud
