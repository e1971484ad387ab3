/*
 * Puts a look pad, a stick and a fire button on a screen canvas and checks how VirtualInput merges
 * them with the keyboard and mouse. Fingers reach the widgets by position, so the points below
 * have to agree with the layout in the fixture.
 */
#include <gmock/gmock.h>

#include "platform/input/Cursor.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/touch/TouchButton.h"
#include "platform/ui/touch/TouchLookPad.h"
#include "platform/ui/touch/TouchStick.h"
#include "tests/support/TestInput.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using namespace hands;

// The stick is 200 wide and high in the bottom left corner, which puts its centre at (100, 100).
// The button is 100 wide in the bottom right corner of a screen 1280 wide, so its centre is at x =
// 1280 - 50.
const Vec2 kStickCenter{100, 100};
const Vec2 kFireCenter{1230, 50};
const Vec2 kOnLookPad{800, 400};

struct VirtualControls : testing::Test, TestWorld {
    Object& controls = Build("Controls", [](Object& root) {
        AddScreenCanvas(root);
        root.Add<TouchRig>().SetAxisScale("Vertical", 0.5f);
        // The look pad covers the whole canvas, including the stick and the button added after it.
        // The tests need those two to win the touches that land on them.
        AddStretchedWidget(root, "Look").Owner().Add<TouchLookPad>();
        AddWidget(root, "Move", anchor::kBottomLeft, {}, {200, 200}).Owner().Add<TouchStick>();
        AddWidget(root, "Fire", anchor::kBottomRight, {}, {100, 100}).Owner().Add<TouchButton>("Fire1", Key::MouseLeft);
    });
};

TEST_F(VirtualControls, ThreeFingersWalkLookAndFireAtOnce) {
    // A drag of 300 goes well past the stick's own edge, so the stick is at its full 1, which the
    // axis scale turns into 0.5.
    DragAndHold(kStickCenter, kStickCenter + Vec2{0, 300}, 2, 0);
    FingerDown(kOnLookPad, 1);
    RunFrames();
    FingerMove(kOnLookPad + Vec2{20, 0}, 1);
    FingerDown(kFireCenter, 2);
    RunFrames();
    EXPECT_FLOAT_EQ(VirtualInput::Axis("Vertical"), 0.5f);
    // A finger's 20 pixels give 4 here, while the mouse needs 30 to give 3 in the next test.
    EXPECT_FLOAT_EQ(VirtualInput::Axis("Mouse X"), 4);
    EXPECT_TRUE(VirtualInput::WasPressed("Fire1"));

    // Only the stick's finger lifts. The look axis falls to 0 because its finger did not move in
    // this frame, and the button stays held without a new press.
    FingerUp(kStickCenter, 0);
    RunFrames();
    EXPECT_EQ(VirtualInput::Axis("Vertical"), 0);
    EXPECT_EQ(VirtualInput::Axis("Mouse X"), 0);
    EXPECT_FALSE(VirtualInput::WasPressed("Fire1"));
    EXPECT_TRUE(VirtualInput::IsHeld("Fire1"));
}

TEST_F(VirtualControls, TheMouseLooksAndFiresOnlyWhileItsCursorIsLocked) {
    // The button stays down through both rounds, so the same hold must be ignored while the cursor
    // is free and count once it is locked.
    Hold(Key::MouseLeft);
    for (const bool locked : {false, true}) {
        Cursor::SetLocked(locked);
        MoveMouseBy({30, 0});
        RunFrames();
        EXPECT_EQ(VirtualInput::IsHeld("Fire1"), locked);
        EXPECT_FLOAT_EQ(VirtualInput::Axis("Mouse X"), locked ? 3 : 0);
    }
}

TEST_F(VirtualControls, HidingThemSilencesEveryDeviceAndForgetsTheFingers) {
    Hold(Key::D);
    FingerDown(kFireCenter);
    RunFrames();
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 1);

    controls.SetActive(false);
    // No frame has run since the controls were hidden, so the silence must be immediate, even for
    // a key that is still down.
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0);
    // The finger lifts while the button is hidden. A button that waited for that lift would still
    // be held when it is shown again.
    FingerUp(kFireCenter);
    RunFrames();
    controls.SetActive(true);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 1);
    EXPECT_FALSE(VirtualInput::IsHeld("Fire1"));
}

}  // namespace
}  // namespace ll
