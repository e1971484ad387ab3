#include <utility>

#include "content/hud/WalkerHud.h"
#include "content/hud/Widgets.h"
#include "game/player/PlayerStats.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/ui/Hotkey.h"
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
constexpr Vec2 kStickCorner{48, 40};  ///< from the bottom left corner
constexpr float kStickSize = 204;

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
    Object& base = AddGroup(controls, "Move", {anchor::kBottomLeft, kStickCorner, Vec2(kStickSize)});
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
        if (row) row->SetActive(GunInHands() != nullptr);
    }

    bool listening = false;
};

constexpr Key kDropKey = Key::G;
constexpr Key kThrowKey = Key::T;

/// The prompts for what is held head the list of keys; each is a hint that its key presses.
HeldPrompts AddHints(Object& controls, Object& attack) {
    Object& list = AddKeyHints(controls, {{{KeyLabel(kDropKey)}, "Drop"},
                                          {{KeyLabel(kThrowKey)}, "Throw"},
                                          {{"W", "A", "S", "D"}, "Walk"},
                                          {{"Shift"}, "Sprint"},
                                          {{"Space"}, "Jump"},
                                          {{"C"}, "Crouch"},
                                          {{"Esc"}, "Free the cursor"}});
    Object& weaponHints = AddKeyHints(attack, {{{"Click"}, "Attack"}, {{"R"}, "Reload"}}, anchor::kBottomRight);
    weaponHints.Add<ReloadHint>().row = weaponHints.Children().back();

    const auto prompt = [&list](int index, const char* name, Key key) -> Button& {
        Object& hint = *list.Children()[index];
        hint.SetName(name);
        hint.Add<Hotkey>(key);
        hint.SetActive(false);
        return hint.Add<Button>();
    };
    return {prompt(0, "Drop", kDropKey), prompt(1, "Throw", kThrowKey)};
}

/// A column of two discs over the stick, within reach of the left thumb: what is held in both hands fills the bottom
/// of the view between the thumbs, and on a narrow screen nearly all of it.
HeldPrompts AddHeldButtons(Object& controls) {
    constexpr float kSize = theme::kTouchTarget;
    constexpr float kSpacing = 16;
    const auto button = [&controls](const char* name, Glyph glyph, Key key, int row) -> Button& {
        const Vec2 corner{kStickCorner.x, kStickCorner.y + kStickSize + kSpacing + row * (kSize + kSpacing)};
        Button& disc = AddRoundButton(controls, name, {anchor::kBottomLeft, corner, Vec2(kSize)}, {glyph, key});
        // Their pictures are not obvious the first time round, so they say what they do.
        AddTag(disc.Owner(), name, anchor::kLeft, {kSize + 8, 0}, theme::kStrong.Sized(16));
        disc.Owner().SetActive(false);
        return disc;
    };
    return {button("Drop", Glyph::Drop, kDropKey, 0), button("Throw", Glyph::Throw, kThrowKey, 1)};
}

}  // namespace

HeldPrompts AddWalkerControls(CharacterCanvas& canvas, const GameHudLinks& links) {
    Object& controls = canvas.Owner().AddChild("Controls");
    AddScreenCanvas(controls, theme::kTouchControlsOrder);
    links.changer.playerControls = controls;
    links.stats.touchRig = controls.Add<TouchRig>();

    AddStickAndPad(controls);
    AddCrosshair(controls);
    for (const HeldButton& move : kMoves) AddHeldButton(controls, move);
    canvas.attackButton = AddHeldButton(controls, kAttack);
    canvas.attackButton->SetActive(false);
    return IsTouchDevice() ? AddHeldButtons(controls) : AddHints(controls, *canvas.attackButton);
}

}  // namespace ll::hud
