#include <utility>

#include "content/hud/WalkerHud.h"
#include "content/hud/Widgets.h"
#include "game/player/PlayerStats.h"
#include "game/player/weapons/GunWeapon.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/ui/touch/TouchButton.h"
#include "platform/ui/touch/TouchLookPad.h"
#include "platform/ui/touch/TouchStick.h"

namespace ll::hud {
namespace {

struct HeldButton {
    const char* name;  ///< of the widget and of the virtual button
    Key key;
    Glyph glyph;
    Vec2 offset;  ///< from the bottom right corner
    float size;
};

const HeldButton kMoves[] = {
    {"Jump", Key::Space, Glyph::Jump, {-28, 28}, 92},
    {"Crouch", Key::C, Glyph::Crouch, {-138, 24}, 74},
    {"Sprint", Key::LeftShift, Glyph::Sprint, {-26, 138}, 74},
};
const HeldButton kAttack{"Fire1", Key::MouseLeft, Glyph::Attack, {-126, 122}, 112};

/// Without a touch screen a control has no picture and no area, and takes only its key.
Object& AddHeldButton(Object& controls, const HeldButton& button) {
    if (!IsTouchDevice()) return controls.AddChild(button.name).Add<TouchButton>(button.name, button.key).Owner();
    Object& face =
        AddRoundFace(controls, button.name, {anchor::kBottomRight, button.offset, Vec2(button.size)}, button.glyph);
    face.Add<Button>();
    face.Add<TouchButton>(button.name, button.key);
    return face;
}

void AddStickAndPad(Object& controls) {
    if (!IsTouchDevice()) {
        controls.AddChild("Look").Add<TouchLookPad>();
        controls.AddChild("Move").Add<TouchStick>();
        return;
    }
    AddLayer(controls, "Look").Add<TouchLookPad>();
    Object& base = AddGroup(controls, "Move", {anchor::kBottomLeft, {48, 40}, {204, 204}});
    AddRoundSurface(base, theme::kTouchFace.WithAlpha(0.3f));
    Object& knob = AddGroup(base, "Knob", Sized(84, 84));
    AddRoundSurface(knob, theme::kText.WithAlpha(0.45f));
    base.Add<TouchStick>().knob = knob.Get<UiRect>();
}

void AddCrosshair(Object& controls) {
    // Light on dark, so that it shows against sky and shadow alike.
    AddRing(controls, "CrosshairEdge", Sized(12, 12), theme::kPanel);
    AddRing(controls, "Crosshair", Sized(7, 7), kWhite);
}

/// Shows the reload key only while the weapon in the hands is a gun: a machete has nothing to reload.
class ReloadHint : public Component {
public:
    Ref<Object> row;

    void OnEnable() override {
        WeaponManager* manager = WeaponManager::Instance;
        if (!manager) return;
        if (!std::exchange(listening, true)) manager->OnWeaponSelected.Add(this, &ReloadHint::Refresh);
        Refresh(WeaponType::None);
    }

private:
    void Refresh(WeaponType /*selected*/) {
        const WeaponManager* manager = WeaponManager::Instance;
        if (!manager) return;
        bool gunInHands = false;
        for (const Weapon* weapon : manager->playerWeapons)
            gunInHands |= weapon && weapon->Owner().IsActiveSelf() && dynamic_cast<const GunWeapon*>(weapon);
        if (row) row->SetActive(gunInHands);
    }

    bool listening = false;
};

void AddHints(Object& controls, Object& attack) {
    AddKeyHints(controls, {{{"W", "A", "S", "D"}, "Walk"},
                           {{"Shift"}, "Sprint"},
                           {{"Space"}, "Jump"},
                           {{"C"}, "Crouch"},
                           {{"Esc"}, "Free the cursor"}});
    Object& weaponHints = AddKeyHints(attack, {{{"Click"}, "Attack"}, {{"R"}, "Reload"}}, anchor::kBottomRight);
    weaponHints.Add<ReloadHint>().row = weaponHints.Children().back();
}

}  // namespace

void AddWalkerControls(CharacterCanvas& canvas, const GameHudLinks& links) {
    Object& controls = canvas.Owner().AddChild("Controls");
    AddScreenCanvas(controls, theme::kTouchControlsOrder);
    links.changer.playerControls = controls;
    links.stats.touchRig = controls.Add<TouchRig>();

    AddStickAndPad(controls);
    AddCrosshair(controls);
    for (const HeldButton& move : kMoves) AddHeldButton(controls, move);
    canvas.attackButton = AddHeldButton(controls, kAttack);
    canvas.attackButton->SetActive(false);
    if (!IsTouchDevice()) AddHints(controls, *canvas.attackButton);
}

}  // namespace ll::hud
