/*
 * Feeds keys, mouse moves and fingers to a test world and checks what Input and Cursor report
 * frame by frame. The tests hand over events between frames, and RunFrames turns them into state,
 * so the number of frames run before a check is part of what is tested.
 */
#include <gmock/gmock.h>

#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "tests/support/TestInput.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using namespace hands;

TEST(Input, PressesShorterThanAFrameAreAllSeen) {
    TestWorld test;
    // All four key changes arrive before the first frame and must come out one per frame. Keeping
    // just the last state would show no press at all.
    for (int i = 0; i < 2; ++i) {
        Hold(Key::E);
        Release(Key::E);
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        test.RunFrames();
        seen += Input::WasPressed(Key::E) && Input::IsHeld(Key::E) ? 'v' : Input::WasReleased(Key::E) ? '^' : '-';
    }
    EXPECT_EQ(seen, "v^v^-");
}

TEST(Input, KeyAxesAreRawOrSmoothedAndMouseAxesLastOneFrame) {
    TestWorld test;
    Hold(Key::W);
    Hold(Key::A);
    Hold(Key::Right);
    // Both moves fall into one frame and add up: 10 + 20 = 30 across, which reads as 3.
    MoveMouseBy({10, 5});
    MoveMouseBy({20, 0});
    test.RunFrames();
    EXPECT_EQ(Input::RawAxis("Vertical"), 1);
    // A and Right pull in opposite directions and cancel out.
    EXPECT_EQ(Input::RawAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::RawAxis("Mouse X"), 3);

    test.RunFrames(4);
    // W has been down for five frames by now, so 0.3 is an average climb of 0.06 a frame.
    EXPECT_NEAR(Input::Axis("Vertical"), 0.3f, 1e-4f);
    EXPECT_EQ(Input::RawAxis("Mouse X"), 0);
}

TEST(Input, AFingerLandsMovesAndLiftsInFramesOfTheirOwn) {
    TestWorld test;
    FingerDown({10, 10}, 3);
    FingerMove({30, 10}, 3);
    FingerUp({40, 10}, 3);
    test.RunFrames();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].pressed);
    EXPECT_EQ(Input::Pointers()[0].position, Vec2(10, 10));

    test.RunFrames();
    EXPECT_TRUE(Input::Pointers()[0].released);
    // The move and the lift share this frame, so the delta runs from x = 10 to x = 40.
    EXPECT_EQ(Input::Pointers()[0].delta, Vec2(30, 0));
    test.RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST(Input, LosingFocusLetsGoOfKeysAndCancelsFingers) {
    TestWorld test;
    Hold(Key::W);
    FingerDown({5, 5});
    test.RunFrames();
    test.world.SetFocused(false);
    test.RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::W));
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].canceled);
}

TEST(Input, OnATouchDeviceTheMouseIsAFingerAndNothingElse) {
    TestWorld test({.touch = true});
    Cursor::SetLocked(true);
    MoveMouseTo({100, 50});
    test.RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());

    Hold(Key::MouseLeft);
    test.RunFrames();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_FALSE(Input::Pointers()[0].IsMouse());
    // The earlier move made no pointer, but its position is where the press lands.
    EXPECT_EQ(Input::Pointers()[0].position, Vec2(100, 50));
    EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));
    EXPECT_FALSE(Cursor::IsLocked());
}

TEST(Cursor, APanelFreesItAndAButtonHeldSinceTheLockClicksNothing) {
    TestWorld test;
    MoveMouseTo({100, 50});
    Cursor::SetLocked(true);
    Hold(Key::MouseLeft);
    test.RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_FALSE(Cursor::IsVisible());

    Object& panel = Object::Create("Panel").Add<FreeCursor>().Owner();
    test.RunFrames();
    // The button went down under the lock, so letting go over the free cursor must not count as a
    // click.
    Release(Key::MouseLeft);
    test.RunFrames();
    EXPECT_TRUE(Cursor::IsVisible());
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_FALSE(Input::Pointers()[0].released);

    panel.DestroyNow();
    // No frame runs in between: the lock asked for earlier is back as soon as the panel is gone.
    EXPECT_TRUE(Cursor::IsLocked());
}

}  // namespace
}  // namespace ll
