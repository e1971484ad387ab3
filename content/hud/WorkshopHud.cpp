/*
 * Builds the menu for customising a car and puts it in two places: a canvas of its own for the
 * showroom, and a panel on the dashboard of the driving HUD. AddMenu makes the bar and AddTabs
 * fills it, creating from templates the panel behind each tab; the VEXO_UI_Customizer on the menu
 * switches between them. The two public functions differ in where the menu stands, what Done does
 * and which objects StandIn switches off meanwhile.
 */
#include "content/hud/WorkshopHud.h"

#include "content/hud/Highlight.h"
#include "content/hud/Widgets.h"
#include "platform/input/Cursor.h"
#include "vehicle/extras/customization/VEXO_CustomizationDemo.h"
#include "vehicle/extras/customization/VEXO_CustomizationSetups.h"
#include "vehicle/extras/customization/VEXO_UI_Customizer.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/extras/ui/VEXO_UI_Drag.h"

namespace ll::hud {
namespace {

using theme::kGap;
using theme::kMargin;

const Vec2 kTabSize{104, theme::kTouchTarget};
constexpr float kTabGap = 6;

/// Keeps other objects switched off for as long as its own is on.
class StandIn : public Component {
public:
    // To be filled while the object is off, as both users here do, so that the list is complete
    // when OnEnable runs. Empty entries are skipped. Going off switches the others on, whatever
    // their state was before.
    std::vector<Ref<Object>> replaced;

    void OnEnable() override { SetOthersActive(false); }
    void OnDisable() override { SetOthersActive(true); }

private:
    void SetOthersActive(bool active) const {
        for (Object* other : replaced) {
            if (other) other->SetActive(active);
        }
    }
};

Button& AddTab(Object& bar, const char* name, Glyph glyph, Color ink = theme::kText) {
    Object& tab = AddGroup(bar, name, {.size = kTabSize});
    AddSurface(tab, theme::kRaised);
    AddGlyph(tab, glyph, {anchor::kTop, {0, -9}, {26, 26}}, ink);
    AddLabel(tab, name, {anchor::kBottom, {0, 6}}, theme::kStrong.Sized(16).In(ink));
    return tab.Add<Button>();
}

void AddTabs(Object& bar, VEXO_UI_Customizer& switcher) {
    const VEXO_CustomizationSetups setups = CustomizationSetups();
    // Fills the switcher's two slots for one tab. The panel becomes a child of the menu after the
    // bar, so the stack places it beyond the bar.
    const auto add = [&](const char* name, Glyph glyph, const Template<>& recipe, Ref<Object>& panel,
                         Ref<Button>& tab) {
        panel = recipe.InstantiateUnder(switcher.Owner());
        panel->SetActive(false);
        tab = AddTab(bar, name, glyph);
        // The capture copies the Ref, so `panel` must already be assigned here.
        tab->onClick.Add(&switcher, [&switcher, panel] { switcher.OpenCustomizationPanel(panel); });
        // The mark follows the panel's own state, so it also moves when Reset opens Paint without
        // a click on that tab.
        MarkWhen(tab->Owner(), [panel] { return panel->IsActiveSelf(); });
    };
    add("Paint", Glyph::Paint, setups.paints, switcher.paints, switcher.paintsButton);
    add("Wheels", Glyph::Wheel, setups.wheels, switcher.wheels, switcher.wheelsButton);
    add("Spoilers", Glyph::Spoiler, setups.spoilers, switcher.spoilers, switcher.spoilersButton);
    add("Sirens", Glyph::Siren, setups.sirens, switcher.sirens, switcher.sirensButton);
    add("Decals", Glyph::Star, setups.decals, switcher.decals, switcher.decalsButton);
    add("Neon", Glyph::Headlights, setups.neons, switcher.neons, switcher.neonsButton);
    add("Upgrades", Glyph::Gauge, setups.upgrades, switcher.upgrades, switcher.upgradesButton);
    add("Tuning", Glyph::Wrench, setups.customization, switcher.customization, switcher.customizationButton);
    switcher.paints->SetActive(true);
}

struct Menu {
    VEXO_UI_Customizer& switcher;
    Button& done;
};

/// The bar of tabs, and beyond it in `direction` the open panel.
Menu AddMenu(Object& parent, const Place& place, Stack::Direction direction) {
    Object& menu = AddStack(parent, "Customizer", place, direction, kTabGap);
    auto& switcher = menu.Add<VEXO_UI_Customizer>();
    Object& bar = AddStack(menu, "Tabs", Sized(0, kTabSize.y + 2 * kTabGap), Stack::Direction::Right, kTabGap, kTabGap);
    // Keeps a finger that lands between the tabs from dragging the view behind the bar.
    AddSurface(bar, theme::kWindow, 1.5f * theme::kCorner).blocksPointers = true;
    AddTabs(bar, switcher);
    AddGroup(bar, "Gap", Sized(kGap, 0));

    // Reset has two listeners: the deletion, and a return to Paint from whatever tab was open.
    Button& reset = AddTab(bar, "Reset", Glyph::Trash, theme::kDanger);
    reset.onClick.Add(&reset.Owner().Add<VEXO_UI_DeleteCustomization>(), &VEXO_UI_DeleteCustomization::OnClick);
    // Sliders and levels read the car only when their panel opens.
    reset.onClick.Add(&switcher, [&switcher] { switcher.OpenCustomizationPanel(switcher.paints); });
    // Done is returned unbound, because each caller closes the menu in its own way.
    return {switcher, AddButton(bar, "Done", Sized(176, kTabSize.y), {Glyph::Check, Key::Enter, true})};
}

}  // namespace

void BuildShowroomCanvas(Object& root, VEXO_CustomizationDemo& showroom, VEXO_UIManager& drivingHud) {
    root.SetActive(false);
    AddScreenCanvas(root, theme::kPanelsOrder);
    root.Add<FreeCursor>();
    root.Add<StandIn>().replaced = {drivingHud.Owner(), drivingHud.mobileControllers};
    // Covers the screen to catch drags; added before the tag and the menu, so that these lie over
    // it.
    AddLayer(root, "Orbit").Add<VEXO_UI_MobileDrag>();
    AddTag(root, "Drag to look round the car", anchor::kTop, {0, -kMargin}, theme::kNote.In(theme::kText));
    AddMenu(root, {anchor::kBottom, {0, kMargin}, {1, 0}}, Stack::Direction::Up)
        .done.onClick.Add(&showroom, &VEXO_CustomizationDemo::DisableCustomization);
    showroom.modificationCanvas = root;
}

// The dashboard must exist already, on a touch screen with its child Gauges in place, since both
// are looked up here once.
void AddStationPanel(VEXO_UIManager& drivingHud) {
    const Place belowSwitches{anchor::kTop, {0, -kMargin - RowHeight() - 1.6f * kGap}, {1, 0}};
    const Menu menu = AddMenu(*drivingHud.dashboard, belowSwitches, Stack::Direction::Down);
    Object& panel = menu.switcher.Owner();
    panel.SetActive(false);
    menu.done.onClick.Add(&panel, [&panel] { panel.SetActive(false); });
    drivingHud.customization = panel;
    // On a touch screen the gauges stand where the panel reaches, so they make way while it is open.
    if (IsTouchDevice()) panel.Add<StandIn>().replaced = {drivingHud.dashboard->Find("Gauges")};
}

}  // namespace ll::hud
