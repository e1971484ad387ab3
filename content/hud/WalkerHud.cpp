#include "content/hud/WalkerHud.h"

#include <array>
#include <optional>

#include <fmt/core.h>

#include "content/hud/Widgets.h"
#include "game/player/ObjectInteractPanel.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/PlayerStats.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/weapons/GunWeapon.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/MessagePanel.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Hotkey.h"
#include "platform/ui/Image.h"

namespace ll::hud {
namespace {

using theme::kGap;
using theme::kMargin;

constexpr int kSlotCount = 6;
constexpr float kSlotSize = theme::kTouchTarget;
constexpr float kSlotGap = 6;
constexpr float kSlotRowWidth = kSlotCount * (kSlotSize + kSlotGap) - kSlotGap;

/// A red rim round the view for a moment after each hit, which tells a player who cannot hear the blow that something
/// is behind them, and the edge of the view nearest the one who struck reddens most, so that he knows which way to
/// turn. The rim stays, throbbing, while a third of the health or less is left.
class HurtFlash : public Component {
public:
    /// Ahead, to the right, behind and to the left: the edges' order.
    static constexpr int kEdges = 4;

    HurtFlash(Image& shownRim, std::array<Image*, kEdges> shownEdges) : rim(shownRim) {
        for (int i = 0; i < kEdges; ++i) edges[i] = shownEdges[i];
    }

    void OnLateFrame() override {
        // Long enough to be caught by a glance away from whatever held the player's eye.
        constexpr float kFadeSeconds = 1.2f;
        constexpr float kDeepest = 0.7f;
        constexpr float kThrobsASecond = 1.2f;
        // What is left of the rim round the rest of the view when the blow's side is known.
        constexpr float kRestOfRim = 0.4f;
        const PlayerStats* stats = PlayerStats::Instance;
        const int health = stats ? stats->PlayerHealth() : 0;
        if (lastHealth && health < *lastHealth) {
            strength = 1;
            AimAt(stats->LastBlowFrom());
        }
        lastHealth = health;
        strength = std::max(0.0f, strength - Time::UnscaledDelta() / kFadeSeconds);
        throb += Time::UnscaledDelta() * kThrobsASecond;
        const bool isLow = stats && health > 0 && health * 3 <= stats->maxPlayerHealth;
        const float low = isLow ? 0.45f + 0.15f * std::sin(kTwoPi * throb) : 0;
        const float aimed = std::ranges::max(towards) > 0 ? kRestOfRim : 1;
        rim->color.a = kDeepest * std::max(strength * aimed, low);
        for (int i = 0; i < kEdges; ++i) {
            if (!edges[i]) continue;
            Image& edge = *edges[i];
            const float alpha = strength * towards[i];
            // The edge of the view is at the start of a box's fill for the left and lower edges, at its end for the
            // others.
            (i == 2 || i == 3 ? edge.color : *edge.endColor).a = alpha;
        }
    }

private:
    /// Shares the blow out among the edges by how squarely each faces it, as the eye is turned now.
    void AimAt(const std::optional<Point>& from) {
        towards.fill(0);
        const Camera* eye = Camera::Main();
        if (!from || !eye) return;
        const Object& view = eye->Owner();
        const Vec3 way = Flat(*from - view.Position());
        const Vec3 ahead = Flat(view.Forward());
        if (Length(way) < 0.01f || Length(ahead) < 0.01f) return;
        const float bearing = std::atan2(Dot(way, Cross(kUp, ahead)), Dot(way, ahead));
        for (int i = 0; i < kEdges; ++i) {
            const float facing = std::cos(bearing - static_cast<float>(i) * kTwoPi / kEdges);
            towards[i] = Square(std::max(facing, 0.0f));
        }
    }

    Ref<Image> rim;
    std::array<Ref<Image>, kEdges> edges;
    std::array<float, kEdges> towards{};
    std::optional<int> lastHealth;
    float strength = 0;
    float throb = 0;
};

void AddHurtFlash(Object& root) {
    constexpr float kDepth = 110;
    // Of the view's height or width, how far in an edge's red reaches.
    constexpr float kEdgeReach = 0.3f;
    Object& layer = root.AddChild("Hurt");
    AddScreenCanvas(layer, theme::kOverWorldOrder);
    const Color red = theme::kDanger.Shaded(0.7f).WithAlpha(0);
    Image& rim = AddStretchedWidget(layer, "Rim").Owner().Add<Image>();
    rim.color = red;
    // Brighter than the rim, as its red thins out over a wider band.
    const Color edgeRed = theme::kDanger.Shaded(0.9f).WithAlpha(0);
    rim.thickness = kDepth;
    rim.softness = kDepth;

    struct Edge {
        const char* name;
        Vec2 from, to;
        Image::Fill fill;
    };
    constexpr float kIn = 1 - kEdgeReach;
    const Edge kSides[HurtFlash::kEdges] = {{"Ahead", {0, kIn}, {1, 1}, Image::Fill::Upward},
                                            {"Right", {kIn, 0}, {1, 1}, Image::Fill::Rightward},
                                            {"Behind", {0, 0}, {1, kEdgeReach}, Image::Fill::Upward},
                                            {"Left", {0, 0}, {kEdgeReach, 1}, Image::Fill::Rightward}};
    std::array<Image*, HurtFlash::kEdges> edges{};
    for (int i = 0; i < HurtFlash::kEdges; ++i) {
        UiRect& place = AddStretchedWidget(layer, std::string("Hurt ") + kSides[i].name);
        place.Stretch(kSides[i].from, kSides[i].to);
        Image& edge = place.Owner().Add<Image>();
        edge.color = edgeRed;
        edge.endColor = edgeRed;
        edge.fill = kSides[i].fill;
        edges[i] = &edge;
    }
    root.Add<HurtFlash>(rim, edges);
}

void AddStatus(Object& root, CharacterCanvas& canvas) {
    Object& panel = AddGroup(root, "Status", {anchor::kTopRight, Vec2(-kMargin), {340, theme::kStatusHeight}});
    AddSurface(panel);
    AddGlyph(panel, Glyph::Heart, {anchor::kLeft, {14, 0}, {24, 24}}, theme::kDanger);
    canvas.playerHealthSlider = AddBar(panel, "Health", {anchor::kLeft, {46, 0}, {136, 10}}, theme::kDanger);
    AddBox(panel, "Rule", {anchor::kLeft, {198, 0}, {1, 24}}, theme::kHairline);
    AddGlyph(panel, Glyph::Coin, {anchor::kLeft, {212, 0}, {24, 24}}, theme::kAccent);
    canvas.playerMoneyText = AddLabel(panel, "", {anchor::kRight, {-16, 0}, {82, 0}}, theme::kStrong);
}

void AddSlot(Object& row, int index) {
    Object& slot = AddGroup(row, fmt::format("Slot{}", index + 1), Sized(kSlotSize, kSlotSize));
    // Nearly opaque: what is held in both hands lies behind the slots and would read through them.
    AddSurface(slot, theme::kWindow);
    slot.Add<Button>();
    slot.Add<Hotkey>(DigitKey(index + 1));

    auto& item = slot.Add<InventoryItem>();
    item.slotID = index;
    item.noEmptyStuff = AddLayer(slot, "Filled");
    item.noEmptyStuff->SetActive(false);
    AddRing(*item.noEmptyStuff, "Glow", Sized(44, 44), theme::kText.WithAlpha(0.22f)).softness = 20;
    item.itemImage = AddPicture(*item.noEmptyStuff, "Picture", Sized(kSlotSize - 10, kSlotSize - 10));
    item.highLightImage = AddBox(slot, "Frame", Sized(kSlotSize, kSlotSize), theme::kAccent, theme::kCorner);
    item.highLightImage->thickness = 2.5f;
    item.highLightImage->Owner().SetActive(false);
    if (IsTouchDevice()) return;
    AddLabel(slot, std::to_string(index + 1), {anchor::kTopLeft, {8, -4}},
             theme::kStrong.Sized(13).In(theme::kDimText));
}

/// The weapons button shows the weapon in the hands, and the rounds left over it while that is a gun. With the
/// weapon put away it shows the last one held, dimmed.
class WeaponsButtonFace : public Component {
public:
    WeaponsButtonFace(Image& shownGlyph, Text& shownRounds) : glyph(shownGlyph), rounds(shownRounds) {}

    void OnLateFrame() override {
        const Weapon* weapon = WeaponInHands();
        if (weapon) shown = GlyphOf(weapon->weaponType);
        glyph->icon = IconOf(shown);
        glyph->color = weapon ? theme::kText : theme::kDimText;

        const GunWeapon* gun = GunInHands();
        rounds->Owner().SetActive(gun != nullptr);
        if (gun) rounds->SetText(fmt::format("{} / {}", gun->BulletsLeft(), gun->magazineSize));
    }

private:
    static Glyph GlyphOf(WeaponType type) {
        return type == WeaponType::Axe || type == WeaponType::Machete ? Glyph::Blade : Glyph::Weapons;
    }

    Ref<Image> glyph;
    Ref<Text> rounds;
    Glyph shown = Glyph::Weapons;
};

void AddInventory(Object& root, CharacterCanvas& canvas) {
    Object& row =
        AddStack(root, "Inventory", {anchor::kBottom, {0, kMargin}, {0, kSlotSize}}, Stack::Direction::Right, kSlotGap);
    row.Add<InventoryPanel>();
    for (int i = 0; i < kSlotCount; ++i) AddSlot(row, i);

    const Place beside{anchor::kBottom, {(kSlotRowWidth + kSlotSize) / 2 + 14, kMargin}, Vec2(kSlotSize)};
    Button& weapons = AddRoundButton(root, "Weapons", beside, {Glyph::Weapons, Key::Tab});
    weapons.onClick.Add(&canvas, [&canvas] { canvas.ActiveSelectWeaponPanel(true); });
    Text& rounds = AddTag(weapons.Owner(), "", anchor::kTop, {0, 36}, theme::kStrong.Sized(16));
    rounds.evenDigits = true;
    weapons.Owner().Add<WeaponsButtonFace>(weapons.Owner().Find("Glyph")->Require<Image>(), rounds);
    canvas.selectWeaponButton = weapons.Owner();
    canvas.selectWeaponButton->SetActive(false);
}

Button& AddPrompt(Object& parent, std::string label, const ButtonOptions& options) {
    constexpr float kMouseHeight = 40;
    Button& button =
        AddButton(parent, std::move(label), Sized(0, IsTouchDevice() ? RowHeight() : kMouseHeight), options);
    if (!options.primary) button.Owner().Require<Image>().color = theme::kPanel;
    button.Owner().SetActive(false);
    return button;
}

ObjectInteractPanel& AddInteraction(Object& root, const HeldPrompts& held) {
    Object& layer = AddLayer(root, "Interaction");
    auto& panel = layer.Add<ObjectInteractPanel>();
    panel.itemName = AddTag(layer, "", anchor::kCenter, {0, -44}, theme::kStrong.In(theme::kAccent));
    panel.itemName->Owner().SetActive(false);

    // Within reach of the right thumb, or else under the crosshair.
    const bool touch = IsTouchDevice();
    const Place offers = touch ? Place{anchor::kBottomRight, {-40, 300}} : Place{anchor::kCenter, {0, -88}};
    Object& row = AddStack(layer, "Offers", offers, Stack::Direction::Right);
    row.Require<UiRect>().size.y = RowHeight();
    panel.takeButton = AddPrompt(row, "Take", {Glyph::Hand, Key::E, touch});
    panel.useButton = AddPrompt(row, "Use", {Glyph::Use, Key::F, touch});
    panel.usePrompt = panel.useButton->Owner().GetInChildren<Text>();
    // PlayerInteract reads the key itself.
    panel.takeButton->Owner().Require<Hotkey>().SetEnabled(false);

    panel.releaseButton = held.drop;
    panel.throwButton = held.toss;

    panel.takeButton->onClick.Add(&panel, [] { PlayerInteract::Instance->Interact(); });
    panel.releaseButton->onClick.Add(&panel, [] { PlayerObjectHolder::Instance->ReleaseObject(); });
    panel.throwButton->onClick.Add(&panel, [] { PlayerObjectHolder::Instance->ThrowObject(); });
    return panel;
}

Object& AddWarning(Object& column, std::string name, std::string_view text) {
    Object& warning = AddStack(column, std::move(name), Sized(0, 48), Stack::Direction::Right, kGap, 18);
    AddSurface(warning, theme::kWindow);
    FadeIn(warning);
    AddGlyph(warning, Glyph::Warning, Sized(24, 24), theme::kAccent);
    AddLabel(warning, text, {});
    warning.SetActive(false);
    return warning;
}

void AddNotices(Object& root, CharacterCanvas& canvas) {
    Object& column = AddStack(root, "Notices", {anchor::kBottom, {0, 176}}, Stack::Direction::Up, kSlotGap);
    canvas.noEmptySlotPanel = AddWarning(column, "NoEmptySlot", "Your hands and pockets are full.");
    canvas.noWayWithoutRVPanel = AddWarning(column, "NoWayWithoutRV", "Too far to walk. Go back for the van.");

    canvas.messagePanel = column.Add<MessagePanel>();
    Text& message = AddTag(column, "", anchor::kCenter, {}, theme::kStrong);
    message.Owner().SetActive(false);
    canvas.messagePanel->messageText = message;
}

}  // namespace

void BuildCharacterCanvas(Object& root, const GameHudLinks& links) {
    AddScreenCanvas(root, theme::kPanelsOrder);
    AddHurtFlash(root);
    auto& canvas = root.Add<CharacterCanvas>();
    const HeldPrompts held = AddWalkerControls(canvas, links);
    AddStatus(root, canvas);
    AddInventory(root, canvas);
    canvas.objectInteractPanel = AddInteraction(root, held);
    AddNotices(root, canvas);
    AddWalkerWindows(canvas, links);
}

}  // namespace ll::hud
