/*
 * Plays by touch events, with a finger number of its own for each action, the stick, the look
 * swipe and the push, so that they can be down together. The array of places holds where a finger
 * is, or nothing while it is up. Put and Lift alone send the events and update that array, so the
 * other methods go through them. No frame is run here: the events take effect when the caller runs
 * one.
 */
#include "platform/ui/Canvas.h"
#include "tests/playtest/robot/Controls.h"
#include "tests/support/TestWidgets.h"

namespace ll {

namespace {

constexpr float kDegreesPerCanvasUnit = 0.22f;
/// A part of the look pad that no widget covers, in shares of the screen.
const Vec2 kSwipeCenter{0.6f, 0.55f};
const Vec2 kSwipeReach{0.25f, 0.25f};

/// The fingers that follow those for the actions.
enum Finger { kStick = static_cast<int>(Action::Count), kLook, kPush, kFingerCount };

/// By finger.
constexpr const char* kWidgetNames[]{"Sprint", "Jump",      "Crouch",     "Fire1",       "Throttle",
                                     "Brake",  "Handbrake", "Steer Left", "Steer Right", "Move"};
// The names must stand in the order of Action, with the stick last. The look and push fingers have
// no name, so WidgetOf must not be asked for them.
static_assert(std::size(kWidgetNames) == kStick + 1);

class TouchControls : public Controls {
public:
    void Turn(Vec2 degrees) override {
        const Vec2 screen = World::Current().ScreenSize();
        const Vec2 center = kSwipeCenter * screen;
        // Degrees become canvas units and then pixels: 11 degrees are 50 units, or 100 pixels at a
        // scale of 2.
        const Vec2 swipe = degrees / kDegreesPerCanvasUnit * Canvas::ScreenScale();
        // Where the finger would end, as a share of the screen from the pad's centre. From 0.8
        // across, a swipe of 0.1 would end 0.3 away, beyond the reach of 0.25, so the finger is
        // lifted and starts again at the centre.
        const Vec2 strayed = glm::abs(places[kLook].value_or(center) + swipe - center) / screen;
        if (strayed.x > kSwipeReach.x || strayed.y > kSwipeReach.y) Lift(kLook);
        if (!places[kLook]) Put(kLook, center);
        Put(kLook, *places[kLook] + swipe);
    }

    void Walk(Vec2 direction) override {
        // No direction lifts the finger, which also keeps a zero vector away from Normalized.
        const UiRect* stick = direction == Vec2{} ? nullptr : WidgetOf(kStick);
        if (!stick) return Lift(kStick);
        if (!places[kStick]) Put(kStick, stick->ScreenCenter());
        // The length of the direction does not count: the finger goes half the stick's width from
        // its centre.
        Put(kStick, stick->ScreenCenter() + Normalized(direction) * (stick->Size().x / 2 * Canvas::ScreenScale()));
    }

    void Hold(Action action, bool held) override {
        const int finger = static_cast<int>(action);
        const UiRect* button = held ? WidgetOf(finger) : nullptr;
        if (!button) return Lift(finger);
        // A finger that is already down stays where it landed.
        if (!places[finger]) Put(finger, button->ScreenCenter());
    }

    bool Push(const Object& button) override {
        if (!hands::CanReach(button)) return false;
        Put(kPush, button.Require<UiRect>().ScreenCenter());
        return true;
    }

    void EndPush() override { Lift(kPush); }

    void Rest() override {
        for (int finger = 0; finger < kFingerCount; ++finger) Lift(finger);
    }

private:
    /// Null while it is not shown.
    const UiRect* WidgetOf(int finger) {
        Ref<Object>& widget = widgets[finger];
        // The search is repeated until it finds a widget. A kept widget may be hidden later, hence
        // the check below.
        if (!widget) widget = hands::FindWidget(kWidgetNames[finger]);
        return widget && widget->IsActive() ? widget->Get<UiRect>() : nullptr;
    }

    /// Lands the finger, or slides it if it is down.
    void Put(int finger, Vec2 place) {
        if (!places[finger]) {
            hands::FingerDown(place, finger);
        } else if (*places[finger] != place) {
            hands::FingerMove(place, finger);
        }
        places[finger] = place;
    }

    void Lift(int finger) {
        // Lifting a finger that is up sends nothing, so callers need not check.
        if (places[finger]) hands::FingerUp(*places[finger], finger);
        places[finger].reset();
    }

    std::optional<Vec2> places[kFingerCount];
    Ref<Object> widgets[std::size(kWidgetNames)];
};

}  // namespace

std::unique_ptr<Controls> TouchScreen() {
    return std::make_unique<TouchControls>();
}

}  // namespace ll
