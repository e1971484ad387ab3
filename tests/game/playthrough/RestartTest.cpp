/*
 * Plays life after life, each ended by enemies and begun again with the restart button, to show
 * that a restart leaves nothing behind. Ten lives go first as a warm-up, so that what is set up
 * once is already in the baseline. After each of the next fifty, the objects and components are
 * counted and the log is checked; memory is compared once, at the end.
 */
#include "game/road/enemies/EnemyController.h"
#include "game/road/enemies/EnemyHolder.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/CloseEyePanel.h"
#include "tests/game/GameTest.h"
#include "tests/playtest/Memory.h"
#include "tests/playtest/robot/Robot.h"

namespace ll {
namespace {

// The counts add up over calls, so one census can take several roots in turn.
struct Census {
    std::size_t objects = 0;
    std::size_t components = 0;

    void Count(const Object& object) {
        ++objects;
        components += object.Components().size();
        // Goes down the whole tree: a parent with two childless children counts as three objects.
        for (const Object* child : object.Children()) Count(*child);
    }
};

class RestartTest : public GameTest {
protected:
    /// Without the road's first piece, which is drawn anew each time.
    static Census TakeCensus() {
        Census census;
        for (const Object* root : RootObjects()) {
            if (root != &WaySpawnManager::Instance->GetLastWayPiece()->Owner()) census.Count(*root);
        }
        return census;
    }

    /// Fires a shot and dies with something in a pocket, so that a life leaves things behind.
    void LiveAndDie() {
        Take("watch");
        ASSERT_TRUE(robot.ChooseWeapon(WeaponType::Colt)) << robot.Trouble();
        robot.LookAt(Walker().Position() + Walker().Forward() * 3.0f);
        hands::Press(Key::MouseLeft);
        // One enemy of each kind, 2 m behind along the world's axis, whichever way the walker
        // faces.
        for (const Template<EnemyController>& kind : EnemyHolder::Instance->enemies) {
            kind.Instantiate(Walker().Position() - kForward * 2.0f);
        }
        const Object& restart = *CharacterCanvas::Instance->closeEyePanel->restartButton;
        ASSERT_TRUE(RunUntil([&restart] { return restart.IsActive(); }, 30));
        RunSeconds(0.5);
        ASSERT_TRUE(robot.Press("Start again")) << robot.Trouble();
        RunSeconds(0.5);
        ASSERT_FALSE(senses::IsDead());
    }

    Robot robot;
};

TEST_F(RestartTest, FiftyDeathsLeaveMemoryAndObjectCountsFlat) {
    constexpr int kWarmUp = 10;
    constexpr int kDeaths = 50;
    constexpr double kMostHeapGrowth = 0.25;  // MB: 5 kB a life
    // A share of the baseline: from 100 MB, anything under 105 MB passes.
    constexpr double kMostResidentGrowth = 0.05;
    Begin();
    for (int death = 0; death < kWarmUp; ++death) ASSERT_NO_FATAL_FAILURE(LiveAndDie());
    const Census before = TakeCensus();
    const double heapBefore = HeapMegabytes();
    const double residentBefore = ResidentMegabytes();

    for (int death = 0; death < kDeaths; ++death) {
        // A failed ASSERT inside LiveAndDie returns from that method alone, so this wrapper is
        // what stops the test.
        ASSERT_NO_FATAL_FAILURE(LiveAndDie());
        const Census now = TakeCensus();
        ASSERT_EQ(now.objects, before.objects);
        ASSERT_EQ(now.components, before.components);
        ASSERT_THAT(log.Errors(), testing::IsEmpty());
        // Each life answers for its own errors.
        log.Clear();
    }
    // The counts above have been checked by now; this skips just the memory limits.
    if (!kCanMeasureMemory) return;
    EXPECT_LT(HeapMegabytes(), heapBefore + kMostHeapGrowth);
    EXPECT_LT(ResidentMegabytes(), residentBefore * (1 + kMostResidentGrowth));
}

}  // namespace
}  // namespace ll
