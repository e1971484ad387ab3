/*
 * Lets character figures move in a simulated world and measures the outcome: state names, heights
 * of head, foot and weapon, the speed of a planted foot. The enemy tests build a fresh world for
 * each case, set flags and triggers on the animator and let time pass before they look. The
 * townsperson is given no flags, so its states, turns and murmurs come from the passing of time
 * alone.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/models/FigureAnimations.h"
#include "content/models/Figures.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace ll::models {
namespace {

constexpr Figure kEnemies[] = {Figure::Brute, Figure::Drifter, Figure::Runner};

/// Of the lowest and the highest corner of its mesh, m.
std::pair<float, float> HeightsOf(const Object& part) {
    // The range starts inside out so that the first corner sets both ends. A mesh without corners
    // would give infinity and minus infinity.
    float lowest = std::numeric_limits<float>::infinity(), highest = -lowest;
    for (const Vec3& corner : part.Require<MeshRenderer>().GetMesh()->positions) {
        const auto height = static_cast<float>(part.TransformPoint(corner).y);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    return {lowest, highest};
}

TEST(Figures, AnEnemyFollowsItsLatestFlagFlinchesAndStaysDownOnceDead) {
    for (const Figure enemy : kEnemies) {
        TestWorld test;
        Animator& animator = AddFigure(Object::Create("Enemy"), enemy);
        const auto stateAfter = [&](double seconds) {
            test.RunSeconds(seconds);
            return animator.CurrentStateName();
        };
        // Only "Attack" is ever switched off again.
        for (const char* flag : {"Idle", "Patrol", "Chase", "Attack"}) {
            animator.SetBool(flag, true);
            EXPECT_EQ(stateAfter(0.5), flag);
        }
        animator.SetBool("Attack", false);
        animator.SetTrigger("Hit");
        EXPECT_EQ(stateAfter(0.1), "Hit");
        // Idle, Patrol and Chase are still on, so with Attack off he falls back to the latest of
        // them.
        EXPECT_EQ(stateAfter(0.5), "Chase");

        // Hit and Attack are raised after Death but before any time passes, so neither may win
        // over it or get him up again.
        animator.SetTrigger("Death");
        animator.SetTrigger("Hit");
        animator.SetBool("Attack", true);
        EXPECT_EQ(stateAfter(3), "Death");
        EXPECT_NEAR(animator.Owner().Find("Hips/Chest/Head")->Position().y, 0.2, 0.15);
        // His weapon has tipped over and lies on the ground, neither upright in his fist nor through the earth.
        const auto [lowest, highest] = HeightsOf(*animator.Owner().Find("Hips/Chest/RightArm/RightForearm/Weapon"));
        EXPECT_GT(lowest, -0.05f);
        EXPECT_LT(highest, 0.25f);
        EXPECT_TRUE(test.log.Warnings().empty());
    }
}

TEST(Figures, AtItsPaceAnEnemysPlantedFootDoesNotSlide) {
    for (const Figure enemy : kEnemies) {
        const EnemyPace pace = PaceOf(enemy);
        for (const auto& [flag, speed] : {std::pair{"Patrol", pace.walkSpeed}, {"Chase", pace.runSpeed}}) {
            TestWorld test;
            Animator& animator = AddFigure(Object::Create("Enemy"), enemy);
            const Object& foot = *animator.Owner().Find("Hips/RightThigh/RightShin/RightFoot");
            const double ankleHeight = foot.Position().y;
            animator.SetBool(flag, true);
            animator.Play(flag, 0.05f);
            test.RunFrames();
            const Point planted = foot.Position();
            test.RunSeconds(0.1);
            // Nothing moves the figure itself, so a planted foot must travel backwards as fast as
            // the body would go forwards. At 2 m/s that is 0.2 m in the tenth of a second, give or
            // take 0.02 m.
            EXPECT_NEAR((planted - foot.Position()).z / 0.1f, speed, 0.1f * speed) << flag;
            EXPECT_NEAR(foot.Position().y, ankleHeight, 0.02) << flag;
        }
    }
}

TEST(Figures, ATownspersonShiftsTurnsAboutAndMurmursOnceEachTimeTheyTalk) {
    TestWorld test;
    Animator& animator = AddFigure(Object::Create("Townsperson"), Figure::Farmer);
    auto& voice = animator.Owner().Add<AudioSource>();
    const Object& hips = *animator.Owner().Find("Hips");
    float leftmost = 0, rightmost = 0, widestTurn = 0;
    int murmurs = 0;
    bool wasPlaying = false;
    std::set<std::string> states;
    // 400 steps of 0.1 s make 40 s, about three rounds.
    for (int frame = 0; frame < 10 * 40; ++frame) {
        test.RunSeconds(0.1);
        const float side = hips.LocalPosition().x;
        leftmost = std::min(leftmost, side);
        rightmost = std::max(rightmost, side);
        widestTurn = std::max(widestTurn, std::abs(EulerAngles(animator.Owner().LocalRotation()).y));
        states.emplace(animator.CurrentStateName());
        // Counts a murmur at the step where the voice starts, so one that lasts over 20 steps
        // still counts once.
        murmurs += voice.IsPlaying() && !wasPlaying;
        wasPlaying = voice.IsPlaying();
    }
    EXPECT_EQ(states, (std::set<std::string>{"Idle", "Talk"}));
    EXPECT_GT(rightmost - leftmost, 0.04f);
    EXPECT_GT(widestTurn, 15);
    // About thirteen seconds a round of standing about and talking.
    EXPECT_GE(murmurs, 2);
    EXPECT_LE(murmurs, 4);
}

}  // namespace
}  // namespace ll::models
