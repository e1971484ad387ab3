/*
 * Moves a figure's hand with short clips and reads back how far it stands along X from where it
 * was built. Tests set parameters or name a state, let the test world run and then compare that
 * offset, which tells the states apart: 2 to 4 in Walk, 10 in Wave, -8 to 8 in Lean and 0 in Idle,
 * which has no clip.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using enum AnimatorController::Kind;
using enum AnimatorController::Test;

/// Slides the hand along X within a second.
AnimationClipPtr Slide(float from, float to, bool loop = false) {
    AnimationClip clip{.loop = loop};
    clip.joints.push_back({.name = "Hand", .position = {{{0, {from, 0, 0}}, {1, {to, 0, 0}}}}});
    return std::make_shared<AnimationClip>(std::move(clip));
}

class AnimatorTest : public testing::Test {
protected:
    // The empty source name lets Wave start from whichever state is current, with a fade of 0.4
    // seconds. Its speed of 2 plays the one-second clip in 0.5, and the exit time of 1.0 leads
    // back to Idle after one pass without a condition.
    AnimatorTest() {
        animator.controller = std::make_shared<AnimatorController>(AnimatorController{
            .parameters = {{"Walk", Bool}, {"Wave", Trigger}, {"Lean", Float}, {"Stance", Integer}},
            .states =
                {{"Idle"}, {"Walk", Slide(2, 4, true)}, {"Wave", Slide(10, 10), 2}, {"Lean", Slide(-8, 8), 1, "Lean"}},
            .transitions = {{"", "Wave", {{"Wave"}}, 0.4f},
                            {"Wave", "Idle", {}, 0, 1.0f},
                            {"Idle", "Walk", {{"Walk"}}, 0},
                            {"Walk", "Idle", {{"Walk", Off}}, 0},
                            {"Idle", "Lean", {{"Stance", Equals, 3}, {"Lean", Greater, 0.5f}}, 0}}});
    }

    /// From where the hand was built.
    float Offset() const { return hand.LocalPosition().x - 1; }

    TestWorld test;
    Object& figure = Object::Create("Figure");
    Object& hand = figure.AddChild("Arm").AddChild("Hand", {1, 0, 0});
    Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, ABoolHoldsALoopingStateInScaledTime) {
    animator.SetBool("Walk", true);
    // Two and a half passes of the loop end in the middle of the slide: 2 + 2 * 0.5 = 3.
    test.RunSeconds(2.5);
    EXPECT_NEAR(Offset(), 3, 0.01f);
    Time::SetScale(0);
    test.RunSeconds(0.3);
    EXPECT_NEAR(Offset(), 3, 0.01f);
    animator.SetBool("Walk", false);
    test.RunFrames();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(AnimatorTest, ATriggerFadesIntoItsStateOnceAndTheExitTimeLeadsBack) {
    animator.SetTrigger("Wave");
    test.RunSeconds(0.2);
    // Half of the fade has passed, so the hand is halfway from 0 to 10.
    EXPECT_NEAR(Offset(), 5, 0.1f);
    EXPECT_EQ(animator.CurrentStateLength(), 0.5f);
    test.RunSeconds(0.26);
    EXPECT_EQ(Offset(), 10);
    test.RunSeconds(0.2);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AllConditionsMustHoldAndAFloatCanPickTheMoment) {
    animator.SetInteger("Stance", 3);
    test.RunFrames();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetFloat("Lean", 1);
    test.RunFrames();
    EXPECT_EQ(Offset(), 8);
    // No transition leads from Lean to Idle, so the parameter alone moves the hand: 1 puts it at
    // the slide's end, 8, and 0 at its middle, 0.
    animator.SetFloat("Lean", 0);
    test.RunFrames();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(AnimatorTest, StatesPlayByNameAndUnknownNamesOnlyWarn) {
    animator.SetBool("Walk", true);
    animator.Play("Walk", 0.48f);
    animator.Play("Dance");
    // Walk is a Bool, so this is the second warning. It must leave the value true, or the state
    // would fall back to Idle.
    animator.SetFloat("Walk", 0);
    test.RunFrames();
    EXPECT_NEAR(Offset(), 3, 0.01f);
    EXPECT_EQ(test.log.Warnings().size(), 2u);
    animator.Restart();
    test.RunFrames();
    EXPECT_NEAR(Offset(), 2, 0.01f);
}

TEST_F(AnimatorTest, BeingPutAwayInMidMotionLeavesNoDrift) {
    animator.SetBool("Walk", true);
    test.RunSeconds(0.5);
    figure.SetActive(false);
    figure.SetActive(true);
    test.RunFrames();
    // Walk was true before, so staying in Idle for a frame shows that the parameters were reset
    // along with the state.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(Offset(), 0);
}

TEST(VectorTrack, FlowsThroughItsKeysWithoutOvershoot) {
    const VectorTrack track{{{0, Vec3{0}}, {1, Vec3{1}}, {1.1f, Vec3{10}}, {3, Vec3{10}}}};
    EXPECT_EQ(track.Evaluate(1).x, 1);
    // A straight line would rise by just 0.01 here; the steep key that follows makes the curve
    // arrive faster.
    EXPECT_GT(track.Evaluate(1).x - track.Evaluate(0.99f).x, 0.01f);
    for (float time = -0.5f; time < 3.5f; time += 0.01f) {
        EXPECT_LE(track.Evaluate(time).x, track.Evaluate(time + 0.01f).x + 1e-5f) << time;
    }
}

}  // namespace
}  // namespace ll
