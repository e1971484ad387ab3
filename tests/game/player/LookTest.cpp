#include "platform/input/Cursor.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

struct Drag {
    float pixels;
    Vec2 direction;  ///< Y up
    float seconds;
};

/// Degrees of yaw to the right and of pitch up.
using Turn = Vec2;

/// The walker's look, from the first drag after the game starts: a finger on the look pad with the touch layout, the
/// locked mouse without it.
class LookTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    LookTest() : GameTest({.touch = GetParam()}) { Begin(); }

    static bool Touch() { return GetParam(); }

    static Turn Heading() {
        const Vec3 ahead = Eye().Forward();
        return {kRadToDeg * std::atan2(ahead.x, ahead.z), PlayerStats::Instance->controller->EyePitch()};
    }

    /// In 12 even steps spread over its time, in frames of 0.02 s.
    Turn Make(const Drag& drag) {
        constexpr int kSteps = 12;
        const Turn before = Heading();
        const Vec2 start = kOnLookPad - drag.direction * (drag.pixels / 2);
        if (Touch()) {
            hands::MoveMouseTo(start);
            hands::Hold(Key::MouseLeft);
            RunFrames();
        }
        const int frames = static_cast<int>(std::lround(drag.seconds / kFrame));
        const Vec2 step = drag.direction * (drag.pixels / kSteps);
        for (int frame = 1, steps = 0; frame <= frames; ++frame) {
            for (; steps < frame * kSteps / frames; ++steps) {
                Touch() ? hands::MoveMouseTo(start + step * static_cast<float>(steps + 1)) : hands::MoveMouseBy(step);
            }
            RunFrames();
        }
        if (Touch()) hands::Release(Key::MouseLeft);
        RunFrames(2);
        return {std::remainder(Heading().x - before.x, 360.0f), Heading().y - before.y};
    }

    static constexpr Vec2 kOnLookPad{800, 400};
    static constexpr Vec2 kRight{1, 0};
    static constexpr Vec2 kUp{0, 1};
};

TEST_P(LookTest, TurnsInProportionToTheDragWhateverItsSpeedAndNeverRolls) {
    ASSERT_EQ(Cursor::IsLocked(), !Touch());
    std::vector<std::pair<Drag, Turn>> turns;
    for (const float seconds : {0.1f, 0.4f, 1.2f}) {
        for (const float pixels : {20.0f, 40.0f, 100.0f, 200.0f, 400.0f}) {
            for (const Vec2& direction : {kRight, kUp, -kRight, -kUp}) {
                // Up and down from a level view, which stops 85 degrees away.
                if (direction.y != 0 && pixels > 200) continue;
                PlayerStats::Instance->controller->SetEyePitch(0);
                const Drag drag{pixels, direction, seconds};
                turns.emplace_back(drag, Make(drag));
                EXPECT_NEAR(Eye().Right().y, 0, 1e-5f) << "rolled";
            }
        }
    }

    // Measured by the last drag, a long and slow one; the first was the shortest and quickest, so that a jump at the
    // start shows.
    const auto& [last, itsTurn] = turns.back();
    const float degreesPerPixel = glm::dot(itsTurn, last.direction) / last.pixels;
    ASSERT_GT(degreesPerPixel, 0.05f);
    for (const auto& [drag, turn] : turns) {
        const Vec2 wanted = drag.direction * (drag.pixels * degreesPerPixel);
        EXPECT_NEAR(turn.x, wanted.x, 0.01f) << drag.pixels << " px in " << drag.seconds << " s";
        EXPECT_NEAR(turn.y, wanted.y, 0.01f) << drag.pixels << " px in " << drag.seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(TouchAndMouse, LookTest, testing::Bool(),
                         [](const auto& touch) { return touch.param ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace ll
