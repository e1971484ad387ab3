/*
 * Builds the car's touch controls and hands those that steer or drive it to the VEXO_MobileInputs
 * on the root. TouchCanvas creates a hidden canvas below the root and fills it from back to front,
 * starting with the area that takes camera drags. Pedals, arrows and the two round buttons over
 * the pedals become inputs through MakeHoldable. Arrows, steering wheel and joystick are all built
 * into the same bottom left corner, so they overlap if shown together. The sizes at the top drive
 * the placing and also PedalsCorner, which other canvases use to keep clear.
 */
#include "content/hud/TouchCanvas.h"

#include "content/hud/Widgets.h"
#include "platform/ui/Icon.h"
#include "vehicle/extras/ui/VEXO_UI_DashboardButton.h"
#include "vehicle/extras/ui/VEXO_UI_Drag.h"
#include "vehicle/input/VEXO_MobileInputs.h"
#include "vehicle/input/VEXO_UIController.h"
#include "vehicle/input/VEXO_UI_Joystick.h"
#include "vehicle/input/VEXO_UI_SteeringWheelController.h"

namespace ll::hud {
namespace {

constexpr float kInset = kTouchInset;
constexpr float kSpacing = kTouchSpacing;
constexpr float kArrowSize = 132;
constexpr float kSmallButtonSize = 78;
const Vec2 kThrottleSize{112, 196};
const Vec2 kBrakeSize{136, 132};

Place BottomLeft(Vec2 offset, Vec2 size) {
    return {anchor::kBottomLeft, Vec2(kInset) + offset, size};
}

/// The offset counts leftwards and upwards.
Place BottomRight(Vec2 offset, Vec2 size) {
    // Only x changes sign, because the anchor is the right edge. The brake's offset {132, 0}
    // becomes {-168, 36}.
    return {anchor::kBottomRight, {-kInset - offset.x, kInset + offset.y}, size};
}

// Puts the button and the controller on the face itself and returns the controller, which is what
// VEXO_MobileInputs stores.
VEXO_UIController& MakeHoldable(Object& face) {
    face.Add<Button>();
    return face.Add<VEXO_UIController>();
}

VEXO_UIController& AddPedal(Object& canvas, std::string name, const Place& place, std::string_view caption, Color ink) {
    constexpr float kRibPitch = 22;
    constexpr float kCaptionRoom = 44;
    Object& pedal = AddGroup(canvas, std::move(name), place);
    AddSurface(pedal, theme::kTouchFace, 2 * theme::kCorner);
    // Ribs stop short of the room kept for the caption. The throttle, 196 high, gets six, at 22 to
    // 132; the brake, 132 high, gets three, since the fourth at 88 fails the strict comparison.
    for (float y = kRibPitch; y < place.size.y - kCaptionRoom; y += kRibPitch) {
        AddBox(pedal, "Rib", {anchor::kTop, {0, -y}, {place.size.x - 48, 6}}, theme::kText.WithAlpha(0.55f), 3);
    }
    AddLabel(pedal, caption, {anchor::kBottom, {0, 14}}, theme::kCaption.In(ink).Sized(16));
    return MakeHoldable(pedal);
}

void AddPedals(Object& canvas, VEXO_MobileInputs& reader) {
    const Vec2 small(kSmallButtonSize);
    const float brakeX = kThrottleSize.x + kSpacing;
    reader.throttle = AddPedal(canvas, "Throttle", BottomRight({}, kThrottleSize), "GAS", theme::kAccent);
    reader.brake = AddPedal(canvas, "Brake", BottomRight({brakeX, 0}, kBrakeSize), "BRAKE", theme::kText);

    // Each small button is centred over its pedal. The handbrake lands at {132 + 29, 132 + 20} =
    // {161, 152} and the boost at {17, 216}, so they stand at different heights but don't touch.
    const Vec2 aboveBrake{brakeX + (kBrakeSize.x - small.x) / 2, kBrakeSize.y + kSpacing};
    const Vec2 aboveThrottle{(kThrottleSize.x - small.x) / 2, kThrottleSize.y + kSpacing};
    reader.ebrake = MakeHoldable(AddRoundFace(canvas, "Handbrake", BottomRight(aboveBrake, small), Glyph::Handbrake));
    reader.nos = MakeHoldable(AddRoundFace(canvas, "Boost", BottomRight(aboveThrottle, small), Glyph::Boost));
}

void AddArrows(Object& canvas, VEXO_MobileInputs& reader) {
    // Nearly as quick as a key. At the pedals' pace the wheels followed the thumb a tenth of a second late, both ways,
    // which is enough for a driver to steer again before the first tap has shown.
    constexpr float kArrowPace = 12;  // a second
    const Vec2 size(kArrowSize);
    reader.left = MakeHoldable(AddRoundFace(canvas, "Steer Left", BottomLeft({}, size), Glyph::Left));
    reader.right =
        MakeHoldable(AddRoundFace(canvas, "Steer Right", BottomLeft({size.x + kSpacing, 0}, size), Glyph::Right));
    for (VEXO_UIController* arrow : {reader.left.Get(), reader.right.Get()})
        arrow->sensitivity = arrow->gravity = kArrowPace;
}

std::shared_ptr<const Icon> WheelPicture() {
    // Built on the first call and shared by every later one, which is fine because the icon is
    // const from here on.
    static const auto picture = [] {
        const Vec2 hub(Icon::kGrid / 2);
        auto icon = std::make_shared<Icon>();
        icon->Circle(hub, 10.6f, 1.9f).Line({{2, 12.4f}, {22, 12.4f}}, 1.7f).Line({hub, {12, 2}}, 1.7f);
        icon->Disc(hub, 3.1f).Circle(hub, 1.7f, 0.35f).CutOut();
        return icon;
    }();
    return picture;
}

VEXO_UI_SteeringWheelController& AddSteeringWheel(Object& canvas) {
    constexpr float kDiameter = 250;
    // The wheel turns about its pivot, so it is centred in a holder that is pinned to the corner.
    Object& holder = AddGroup(canvas, "Steering Wheel Place", BottomLeft({}, Vec2(kDiameter)));
    Object& wheel = AddGroup(holder, "Steering Wheel", Sized(kDiameter, kDiameter));
    AddRoundSurface(wheel);
    Image& picture = AddPicture(wheel, "Spokes", Sized(kDiameter, kDiameter));
    picture.icon = WheelPicture();
    picture.color = theme::kText.WithAlpha(0.7f);
    // A child of the wheel, so it turns along and shows how far the wheel is from straight.
    AddBox(wheel, "Top Mark", {anchor::kTop, {0, -4}, {14, 22}}, theme::kAccent, 3);

    // These go on the part that turns, next to the controller, and not on the holder.
    wheel.Add<CanvasGroup>();
    wheel.Add<EventTrigger>();
    auto& controller = wheel.Add<VEXO_UI_SteeringWheelController>();
    // As far as a thumb turns it in one go.
    controller.steeringWheelMaximumsteerAngle = 150;
    controller.steeringWheelResetPosSpeed = 8;
    return controller;
}

VEXO_UI_Joystick& AddJoystick(Object& canvas) {
    constexpr float kDiameter = 200;
    constexpr float kKnob = 84;
    Object& pad = AddGroup(canvas, "Joystick", BottomLeft({kSpacing, 0}, Vec2(kDiameter)));
    AddRoundSurface(pad);
    AddGlyph(pad, Glyph::Left, {anchor::kLeft, {12, 0}, {30, 30}});
    AddGlyph(pad, Glyph::Right, {anchor::kRight, {-12, 0}, {30, 30}});

    auto& joystick = pad.Add<VEXO_UI_Joystick>();
    joystick.backgroundSprite = pad.Get<UiRect>();
    // The knob is centred in the pad. With diameters of 84 and 200 it can move 58 units before its
    // edge meets the pad's.
    joystick.handleSprite =
        AddRing(pad, "Knob", Sized(kKnob, kKnob), theme::kText.WithAlpha(0.7f)).Owner().Get<UiRect>();
    return joystick;
}

void AddSwitches(Object& canvas) {
    using ButtonType = VEXO_UI_DashboardButton::ButtonType;
    // Clears the tallest steering control: the wheel's diameter of 250 plus the spacing of 20. A
    // larger wheel needs a larger value here.
    constexpr float kAboveSteering = 270;
    const auto add = [&canvas](std::string name, Glyph glyph, float x, ButtonType type) {
        const Place place = BottomLeft({x, kAboveSteering}, Vec2(theme::kTouchTarget));
        Object& button = AddRoundButton(canvas, std::move(name), place, {glyph}).Owner();
        button.Add<VEXO_UI_DashboardButton>().buttonType = type;
    };
    add("Change Camera", Glyph::Camera, 0, ButtonType::ChangeCamera);
    add("Headlights", Glyph::Headlights, theme::kTouchTarget + theme::kGap, ButtonType::Headlights);
}

}  // namespace

// Measured from the screen's corner, inset included: {36 + 112 + 20 + 136, 36 + 196 + 20 + 78} =
// {304, 330}. The height follows the throttle's stack, which is taller than the brake's at 132 +
// 20 + 78.
Vec2 PedalsCorner() {
    return Vec2(kInset) +
           Vec2{kThrottleSize.x + kSpacing + kBrakeSize.x, kThrottleSize.y + kSpacing + kSmallButtonSize};
}

Template<VEXO_MobileInputs> TouchCanvas() {
    return {"Touch Controls", [](Object& root) {
                // The reader sits on the root and not on the canvas, so hiding the canvas doesn't
                // switch off the component that has to show it again.
                auto& reader = root.Add<VEXO_MobileInputs>();
                Object& canvas = root.AddChild("Canvas");
                AddScreenCanvas(canvas, theme::kTouchControlsOrder);
                canvas.SetActive(false);
                reader.mobileCanvas = canvas;

                // Comes first so that the controls added later lie over it and get their touches
                // before it does.
                AddLayer(canvas, "Orbit Area").Add<VEXO_UI_Drag>();
                AddPedals(canvas, reader);
                AddArrows(canvas, reader);
                reader.steeringWheel = AddSteeringWheel(canvas);
                reader.joystick = AddJoystick(canvas);
                AddSwitches(canvas);
            }};
}

}  // namespace ll::hud
