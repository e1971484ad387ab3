/*
 * Builds the windows of the on-foot HUD and stores their panels in the canvas's fields, with
 * AddWalkerWindows as the way in. Trade, radio and weapon choice share AddHudWindow for their
 * frame, while dialogue and the death screen lay out a full-screen layer themselves. Where a panel
 * works with certain labels, buttons or sliders, its maker creates them and stores them in the
 * panel's fields. Each window starts inactive.
 */
#include <fmt/core.h>

#include "content/hud/WalkerHud.h"
#include "content/hud/Widgets.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/weapons/SelectWeaponPanel.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/car/RadioController.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/CloseEyePanel.h"
#include "game/story/dialogue/DialoguePanel.h"
#include "platform/input/Cursor.h"
#include "platform/ui/Hotkey.h"

namespace ll::hud {
namespace {

using theme::kGap;

/// Escape belongs to the cursor, so a window is closed by the key that opened it.
Window AddHudWindow(CharacterCanvas& canvas, std::string title, Glyph glyph, float width, Key key,
                    void (CharacterCanvas::*show)(bool)) {
    Window window = AddWindow(canvas.Owner(), std::move(title), glyph, width, key);
    // Closing goes through the canvas's own method, not through SetActive on the root, so whatever
    // the canvas does when it closes a window happens here too.
    window.close.onClick.Add(&canvas, [&canvas, show] { (canvas.*show)(false); });
    return window;
}

Object& AddTradePanel(CharacterCanvas& canvas) {
    const Window window = AddHudWindow(canvas, "Trader", Glyph::Bag, 460, Key::F, &CharacterCanvas::ActiveTradePanel);
    AddParagraph(window.body, "“If it shines, I’m buying. Fuel I can’t sell you, but take the can by my counter.”",
                 {anchor::kLeft, {}, {window.width, 0}});
    AddGroup(window.body, "Gap", Sized(0, 4));

    auto& panel = window.root.Add<TradePanel>();
    panel.closePanelButton = window.close;
    panel.saleAllButton =
        AddButton(window.body, "Sell all valuables", Sized(window.width, RowHeight()), {Glyph::Coin, Key::Enter, true});
    panel.saleAllButton->onClick.Add(&panel, &TradePanel::Sell);
    // Empty until a text is set, but the fixed height of 24 keeps its row reserved, so the window
    // does not grow when the receipt appears.
    panel.receipt = AddLabel(window.body, "", {anchor::kLeft, {}, {window.width, 24}}, theme::kNote);
    panel.receipt->Owner().SetName("Receipt");
    panel.receipt->alignment = anchor::kLeft;
    return window.root;
}

// Draws a tick for each megahertz from 88 to 108 and a number above every fourth. The 64 taken off
// the width leaves 32 free at either end: for a width of 480 the step is 416 / 20 = 20.8, so 88
// lands at -208 and 108 at +208 from the middle.
void AddTuningScale(Object& body, float width) {
    constexpr int kLowest = 88;
    constexpr int kHighest = 108;
    constexpr int kNumberEvery = 4;
    Object& scale = AddBox(body, "Scale", Sized(width, 68), Color::Hex(0x0A0C0E), theme::kCorner).Owner();
    const float step = (width - 64) / (kHighest - kLowest);
    for (int megahertz = kLowest; megahertz <= kHighest; ++megahertz) {
        const float x = step * (megahertz - (kLowest + kHighest) / 2);
        const bool numbered = megahertz % kNumberEvery == 0;
        AddBox(scale, "Tick", {anchor::kBottom, {x, 12}, {2, numbered ? 18 : 9}}, theme::kAccent.WithAlpha(0.6f));
        if (numbered) AddLabel(scale, std::to_string(megahertz), {anchor::kTop, {x, -12}}, theme::kCaption);
    }
    // Half a step left of the middle, which is 97.5 on this scale.
    AddBox(scale, "Pointer", {anchor::kCenter, {-step / 2, 0}, {3, 54}}, theme::kDanger, 2);
}

RadioControlPanel& AddRadioPanel(CharacterCanvas& canvas, RadioController& radio) {
    const Window window =
        AddHudWindow(canvas, "Radio", Glyph::Radio, 480, Key::F, &CharacterCanvas::ActiveRadioControlPanel);
    AddTuningScale(window.body, window.width);

    // Two halves and the gap between them fill the body exactly. The stack takes the same place,
    // but only its height counts there, as its width follows the buttons.
    const Place half = Sized((window.width - kGap) / 2, RowHeight());
    Object& buttons = AddStack(window.body, "Buttons", half, Stack::Direction::Right);
    AddButton(buttons, "On / off", half, {Glyph::Power, Key::Digit1})
        .onClick.Add(&radio, &RadioController::ToggleRadio);
    AddButton(buttons, "Search", half, {Glyph::Search, Key::Digit2})
        .onClick.Add(&radio, &RadioController::SearchStation);

    Object& volume = AddGroup(window.body, "VolumeRow", Sized(window.width, RowHeight()));
    AddGlyph(volume, Glyph::Speaker, {anchor::kLeft, {4, 0}, {28, 28}}, theme::kDimText);
    auto& panel = window.root.Add<RadioControlPanel>();
    panel.radioController = radio;
    panel.volumeSlider =
        AddSlider(volume, "Volume", {anchor::kRight, {}, {window.width - 44, RowHeight()}}, 0, 1, 0.7f);
    // Bound after AddSlider has set 0.7, so building the window does not call VolumeChange.
    panel.volumeSlider->onValueChanged.Add(&panel, [&panel](float) { panel.VolumeChange(); });
    return panel;
}

// Turns a glyph into a sprite, so that it can go into the same card slot as a weapon's picture.
// The icon is dereferenced unchecked, so pass only glyphs that have one.
Sprite CardPicture(Glyph glyph) {
    return PictureOf(*IconOf(glyph), theme::kText, 160, 56);
}

// The card is a Button as a whole. Its image starts without a sprite and stays blank until one is
// assigned; the card's own sprite waits in weaponSprite.
void AddWeaponCard(Object& row, const char* name, WeaponType type, Sprite picture, Key key) {
    Object& card = AddGroup(row, name, Sized(190, 200));
    AddSurface(card, theme::kRaised);
    card.Add<Hotkey>(key);
    if (!IsTouchDevice()) AddKeyCap(card, KeyLabel(key), anchor::kTopLeft, {kGap, -kGap});
    AddRing(card, "Glow", {anchor::kCenter, {0, 16}, {100, 100}}, theme::kText.WithAlpha(0.1f)).softness = 60;

    auto& item = card.Add<WeaponItem>();
    item.weaponType = type;
    item.isWeaponUnlocked = type == WeaponType::None;
    item.weaponSprite = std::move(picture);
    item.button = card.Add<Button>();
    item.weaponImage = AddPicture(card, "Picture", {anchor::kCenter, {0, 16}, {136, 136}});
    item.weaponNameText = AddLabel(card, name, {anchor::kBottom, {0, 16}}, theme::kStrong);
}

SelectWeaponPanel& AddWeaponPanel(CharacterCanvas& canvas, const GameHudLinks& links) {
    static const Sprite lock = CardPicture(Glyph::Lock);
    static const Sprite hand = CardPicture(Glyph::Hand);
    links.weapons.lockWeaponSprite = lock;

    const Window window =
        AddHudWindow(canvas, "Weapon", Glyph::Weapons, 590, Key::Tab, &CharacterCanvas::ActiveSelectWeaponPanel);
    // Three cards of 190 take 570 of the window's 590, which leaves 20 for the two gaps; a fourth
    // card needs a wider window.
    Object& row = AddStack(window.body, "Cards", Sized(0, 200), Stack::Direction::Right);
    AddWeaponCard(row, "Bare hands", WeaponType::None, hand, Key::Digit1);
    AddWeaponCard(row, "Machete", WeaponType::Machete, links.machetePicture, Key::Digit2);
    AddWeaponCard(row, "Colt", WeaponType::Colt, links.coltPicture, Key::Digit3);
    return window.root.Add<SelectWeaponPanel>();
}

// `index` counts from 0, while name and key count from 1: index 0 gives Answer1 on the key 1. The
// label starts empty with a fixed width, so a longer answer does not widen the row.
AnswerButton& AddAnswer(Object& sheet, int index, float width) {
    constexpr float kTextInset = 52;
    const Key key = DigitKey(index + 1);
    Object& answer = AddGroup(sheet, fmt::format("Answer{}", index + 1), Sized(width, RowHeight()));
    AddSurface(answer, theme::kRaised);
    AddLabel(answer, "", {anchor::kLeft, {kTextInset, 0}, {width - kTextInset - kGap, 0}});
    if (IsTouchDevice()) {
        AddGlyph(answer, Glyph::Right, {anchor::kLeft, {16, 0}, {20, 20}}, theme::kAccent);
    } else {
        AddKeyCap(answer, KeyLabel(key), anchor::kLeft, {14, 0});
    }
    answer.Add<Button>();
    answer.Add<Hotkey>(key);
    return answer.Add<AnswerButton>();
}

DialoguePanel& AddDialoguePanel(Object& root) {
    constexpr float kWidth = 780;
    constexpr int kAnswers = 4;
    Object& layer = AddLayer(root, "Dialogue");
    layer.SetActive(false);
    layer.Add<FreeCursor>();
    FadeIn(layer);
    // Dark only toward the bottom, so that the speaker stays in plain sight.
    Image& shade = layer.Add<Image>();
    shade.color = theme::kBackdrop;
    shade.endColor = theme::kBackdrop.WithAlpha(0);
    shade.fill = Image::Fill::Upward;
    shade.blocksPointers = true;

    // Pinned at the bottom with no height of its own, so the sheet grows upward as the text and
    // answers need room. The padding is added to the width so that rows of kWidth fit inside.
    const Place bottom{anchor::kBottom, {0, theme::kMargin - 6}, {kWidth + 2 * theme::kPadding, 0}};
    Object& sheet = AddStack(layer, "Sheet", bottom, Stack::Direction::Down, kGap, theme::kPadding);
    AddSurface(sheet, theme::kWindow.WithAlpha(1), 1.5f * theme::kCorner);

    auto& panel = layer.Add<DialoguePanel>();
    panel.dialogueText = AddParagraph(sheet, "", Sized(kWidth, 0), theme::kBody.Sized(22));
    panel.dialogueText->alignment = anchor::kLeft;
    AddGroup(sheet, "Gap", Sized(0, 1));
    // Order matters: answerButtons[i] is the row that key i + 1 presses.
    for (int i = 0; i < kAnswers; ++i) panel.answerButtons.emplace_back(AddAnswer(sheet, i, kWidth));
    return panel;
}

CloseEyePanel& AddDeathScreen(Object& root) {
    Object& layer = AddLayer(root, "DeathScreen");
    layer.SetActive(false);
    layer.Add<Image>().blocksPointers = true;
    auto& panel = layer.Add<CloseEyePanel>();
    panel.startPanelColor = Color::Hex(0x0B0909, 0);
    panel.darkSpeed = 1.6f;

    Object& heading = AddGroup(layer, "Heading", {anchor::kCenter, {0, 90}});
    FadeIn(heading, 3);
    AddLabel(heading, "The road ends here", {}, theme::kTitle.Sized(56));
    AddBox(heading, "Rule", {anchor::kCenter, {0, -54}, {72, 4}}, theme::kDanger, 2);

    panel.distanceText = AddLabel(layer, "", {anchor::kCenter, {0, -12}}, theme::kBody.Sized(26).In(theme::kDimText));
    Button& restart = AddButton(layer, "Start again", {anchor::kCenter, {0, -100}, {300, theme::kTouchTarget}},
                                {Glyph::Restart, Key::Enter, true});
    restart.onClick.Add(&panel, &CloseEyePanel::RestartButton);
    panel.restartButton = restart.Owner();
    // The cursor is tied to the button, not to the layer, so it comes free when the button is
    // shown rather than as soon as the screen comes on.
    panel.restartButton->Add<FreeCursor>();
    // Both stay hidden when the layer comes on and have to be switched on separately; each then
    // fades in by itself.
    for (Object* late : {&panel.distanceText->Owner(), &restart.Owner()}) {
        FadeIn(*late, 0.4f);
        late->SetActive(false);
    }
    return panel;
}

}  // namespace

// Call it once per canvas: a second call would add another set of windows and repoint the fields,
// leaving the first set in the tree.
void AddWalkerWindows(CharacterCanvas& canvas, const GameHudLinks& links) {
    canvas.tradePanel = AddTradePanel(canvas);
    canvas.radioControlPanel = AddRadioPanel(canvas, links.radio);
    canvas.selectWeaponPanel = AddWeaponPanel(canvas, links);
    canvas.dialoguePanel = AddDialoguePanel(canvas.Owner());
    canvas.closeEyePanel = AddDeathScreen(canvas.Owner());
}

}  // namespace ll::hud
