/*
 * Checks the maths library against worked values: rotations and their angles, curves, smoothing,
 * noise and random numbers. Apart from one fixed seed the tests share nothing, and each stands
 * alone.
 */
#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Curve.h"
#include "platform/math/RandomSource.h"

namespace ll {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(Length(actual - expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Rotations, FollowTheAxesOfTheGame) {
    ExpectNear(Yaw(90) * kForward, kRight);
    // A positive pitch tips the view down, so looking up takes a negative one.
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right.
    // Another order would end elsewhere.
    ExpectNear(Euler(90, 90, 90) * kRight, kRight);  // Z, then X, then Y
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
    ExpectNear(LookRotation(kRight) * kUp, kUp);
    // Looking straight up leaves the usual up direction no say in the roll, and turning up into
    // down has no single axis. Both must still give a valid rotation.
    ExpectNear(LookRotation(kUp) * kForward, kUp);
    ExpectNear(FromToRotation(kUp, -kUp) * kUp, -kUp);
}

TEST(Rotations, EulerAnglesReadBackInAFullTurn) {
    // Negative angles come back a full turn higher. At a pitch of 90 yaw and roll turn about the
    // same line, so only their difference 50 - 20 = 30 can be read, with roll as 0.
    const std::pair<Vec3, Vec3> cases[]{{{0, 0, 0}, {0, 0, 0}},
                                        {{-10, -20, -30}, {350, 340, 330}},
                                        {{45, 200, 170}, {45, 200, 170}},
                                        {{90, 50, 20}, {90, 30, 0}}};
    for (const auto& [set, read] : cases) ExpectNear(EulerAngles(Euler(set)), read);
}

TEST(Curves, BendThroughTheirKeysAndAreLevelOutside) {
    // The keys are given out of order on purpose of the check: the curve must sort them by time.
    const Curve smooth{{10, 1}, {0, 3}};
    EXPECT_FLOAT_EQ(smooth.Evaluate(-5), 3);
    // A quarter of the way in, the eased share is 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the
    // value is 3 - 2 * 0.15625 = 2.6875. The straight line below gives 2.5.
    EXPECT_FLOAT_EQ(smooth.Evaluate(2.5f), 2.6875f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(50), 1);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 3}, {10, 1}}).Evaluate(2.5f), 2.5f);
}

TEST(Smoothing, TakesTheShortWayRoundAndNeverOvershoots) {
    float angle = 350;
    float velocity = 500;
    for (int i = 0; i < 100; ++i) {
        const float next = SmoothDampAngle(angle, 10, velocity, 0.3f, 0.02f);
        // The short way from 350 to 10 is up to 370, without wrapping. Since no step may go back,
        // an overshoot could not be undone and would fail the final check.
        EXPECT_GE(next, angle);
        angle = next;
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}

TEST(Noise, IsContinuousAndFillsItsRange) {
    Bounds range;
    // x runs from -30 to 30, so the steps cross whole numbers on both sides of zero, where a cell
    // chosen by rounding towards zero would make a jump.
    for (int i = -3000; i < 3000; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        EXPECT_NEAR(PerlinNoise(x, 0.4f), PerlinNoise(x + 0.01f, 0.4f), 0.02f);
        range.Encapsulate(Vec3{PerlinNoise(x, 0.4f)});
    }
    EXPECT_NEAR(range.min.x, 0.15f, 0.15f);
    EXPECT_NEAR(range.max.x, 0.85f, 0.15f);
}

TEST(RandomNumbers, CoverAWholeRangeEvenlyWithoutItsEnd) {
    RandomSource random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
    // This has to come first, since counts[value] below would add an entry for a missing number.
    // Three values share 3000 draws, and a spread of 100 is about four standard deviations.
    ASSERT_EQ(counts.size(), 3u);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}

}  // namespace
}  // namespace ll
