/*
 * Stages fights and reads back the enemy's state, the walker's health and the weapons. FindEnemy
 * limits the road to one kind of enemy and travels to it; StandBefore then puts the walker into
 * its sight, which ends its patrol. Two parameterised suites repeat a duel for each pairing of
 * enemy and weapon, and a meeting without resistance for each enemy. The remaining tests cover the
 * health bar, reloading, an interrupted swing, a van driven into an enemy, healing, and death with
 * the restart after it.
 */
#include "content/enemies/Enemies.h"
#include "content/models/CarBody.h"
#include "game/player/items/Items.h"
#include "game/player/weapons/GunWeapon.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/Tags.h"
#include "game/road/enemies/EnemyController.h"
#include "game/road/enemies/EnemyFieldOfView.h"
#include "game/road/enemies/EnemyHolder.h"
#include "game/road/enemies/HealthCanvas.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/CloseEyePanel.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

using hands::Press;

constexpr Key kMachete = Key::Digit2;
constexpr Key kColt = Key::Digit3;

class FightingTest : public GameTest {
protected:
    FightingTest() { Begin(); }

    static int Health() { return PlayerStats::Instance->PlayerHealth(); }

    static void Draw(Key weapon) {
        Press(Key::Tab);
        Press(weapon);
    }

    /// Travels to an enemy of this kind, which is left patrolling far ahead.
    Ref<EnemyController> FindEnemy(int id) {
        // Replaces the list before the travel, so that the enemy met is of this kind. An id beyond
        // the known kinds makes at throw.
        EnemyHolder::Instance->enemies = {enemies::All().at(id)};
        return TravelTo<EnemyController>();
    }

    /// On the way that it has just begun to walk.
    void StandBefore(const EnemyController& enemy) {
        RunSeconds(1);
        // Six metres along the enemy's own facing, hence in its view, and lifted half a metre so
        // that the walker settles onto the ground.
        StandAt(enemy.Owner().Position() + enemy.Owner().Forward() * 6.0f + kUp * 0.5f);
    }
};

TEST_F(FightingTest, AnEnemyPatrolsUntilItSeesTheWalkerThenChasesAndHurtsThem) {
    const auto enemy = FindEnemy(0);
    const Point start = enemy->Owner().Position();
    RunSeconds(3);
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Patrol);
    EXPECT_GT(Distance(enemy->Owner().Position(), start), 2);

    // Half the distance that StandBefore uses, but behind, so that only the direction can keep the
    // enemy from noticing.
    StandAt(enemy->Owner().Position() - enemy->Owner().Forward() * 3.0f + kUp * 0.3f);
    RunSeconds(0.5);
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Patrol) << "seen from behind";

    StandBefore(*enemy);
    EXPECT_TRUE(RunUntil([&] { return enemy->CurrentState() == EnemyState::Chase; }, 0.3));
    const int before = Health();
    ASSERT_TRUE(RunUntil([&] { return Health() < before; }, 4));
    EXPECT_EQ(Health(), before - enemy->AttackDamage());
    // One attack interval later, with 0.2 s to spare, exactly one more blow must have landed.
    RunSeconds(enemy->attackSpeed + 0.2);
    EXPECT_EQ(Health(), before - 2 * enemy->AttackDamage());
}

TEST_F(FightingTest, AnEnemyLooksOverWhatIsLowerThanItsEyesButNotThroughWallsOrIntoTheVan) {
    const auto enemy = FindEnemy(0);
    StandBefore(*enemy);
    EnemyFieldOfView& eyes = enemy->Owner().Require<EnemyFieldOfView>();
    const Object& body = enemy->Owner();
    const Point between = Lerp(body.Position(), Walker().Position(), 0.5);
    const auto isSeenOver = [&](float height) {
        Object& block = body.Parent()->AddChild("Block");
        // Keeps the block's foot 0.3 m below the point between the two, whatever its height: 0.6
        // puts the top 0.3 m above that point, and 3 puts it 2.7 m above.
        block.SetPosition(between + kUp * (height / 2 - 0.3f));
        block.SetRotation(body.Rotation());
        block.SetLayer(Layer::Named(layers::kViewObstacles));
        block.Add<BoxCollider>().SetSize({4, height, 0.3f});
        // Asks for a look at once, so that the answer belongs to this block, which is then
        // destroyed before the next is tried.
        eyes.FieldOfView();
        const bool seen = eyes.IsPlayerFound();
        block.DestroyNow();
        RunFrames();
        return seen;
    };
    EXPECT_TRUE(isSeenOver(0)) << "in the open";
    EXPECT_TRUE(isSeenOver(0.6f)) << "over a kerb or a rail, 0.3 m high";
    EXPECT_FALSE(isSeenOver(3)) << "through a wall";

    StandByVan(models::GetCamperFittings().standPoint);
    const Point van = Van().Position();
    // The subtracted term cancels the van's height and leaves the enemy at its own level, 5 m to
    // the van's right. The rotation is set afterwards because it is worked out from the new
    // position.
    enemy->Owner().SetPosition(van + Van().Right() * 5.0f - kUp * static_cast<float>(van.y - body.Position().y));
    enemy->Owner().SetRotation(LookRotation(Flat(van - body.Position())));
    RunFrames();
    eyes.FieldOfView();
    EXPECT_FALSE(eyes.IsPlayerFound()) << "aboard the van";
    // The enemy has not moved or turned, so being seen here shows that it was not its facing that
    // hid the walker aboard.
    StandByVan(models::GetCamperFittings().doorstep + Vec3{2.5f, 0, 0});
    eyes.FieldOfView();
    EXPECT_TRUE(eyes.IsPlayerFound()) << "by its door";
}

TEST_F(FightingTest, UpCloseTheHealthBarCoversNoMoreOfTheViewThanFromAFewPacesOff) {
    const auto enemy = FindEnemy(0);
    RunSeconds(1);
    HealthCanvas& bar = *enemy->Owner().GetInChildren<HealthCanvas>();
    // Reports a hit with the health still full, which brings up the bar without wounding the
    // enemy.
    bar.TargetHit(enemy->enemyMaxHealth, enemy->enemyMaxHealth);
    const auto pixelsWideFrom = [&](float metres) {
        StandAt(enemy->Owner().Position() + enemy->Owner().Forward() * metres + kUp * 0.3f);
        RunFrames();
        LookAt(bar.Owner().Position());
        RunFrames(2);
        return bar.healthBarPanel->Require<UiRect>().ScreenBounds().Size().x;
    };
    const float atFullSize = pixelsWideFrom(bar.fullSizeFrom + 0.5f);
    EXPECT_GT(atFullSize, 0);
    // By perspective alone the bar would widen in proportion as the walker comes closer; here it
    // may gain less than a fifth.
    EXPECT_LT(pixelsWideFrom(1.2f), atFullSize * 1.2f);
    EXPECT_LT(pixelsWideFrom(2.5f), atFullSize * 1.2f);
    EXPECT_LT(pixelsWideFrom(10), atFullSize * 0.6f) << "farther off it is seen smaller";
}

class DuelTest : public FightingTest, public testing::WithParamInterface<std::tuple<int, WeaponType>> {};

TEST_P(DuelTest, EveryEnemyCanBeKilledWithEitherWeapon) {
    const auto [id, weapon] = GetParam();
    const auto enemy = FindEnemy(id);
    StandBefore(*enemy);
    const int before = Health();
    ASSERT_TRUE(robot.Kill(enemy, weapon)) << robot.Trouble();
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Dead);
    // Won with care, a fight leaves the walker fit for the next one.
    EXPECT_GE(Health(), before * 2 / 5);

    const HealthCanvas& bar = *enemy->Owner().GetInChildren<HealthCanvas>();
    EXPECT_TRUE(bar.healthBarPanel->IsActive());
    EXPECT_EQ(bar.healthSlider->Value(), 0);
    EXPECT_LT(Angle(bar.Owner().Rotation(), Eye().Rotation()), 1);
    // The body lies in no one's way until it is gone, and its emptied bar does not hang over it for long.
    EXPECT_FALSE(enemy->Owner().Require<CapsuleCollider>().IsEnabled());
    // The bar has to vanish while the body still lies there, so its shorter wait comes first and
    // the body's after it.
    RunSeconds(bar.shownAfterDeath + 0.1);
    EXPECT_FALSE(bar.healthBarPanel->IsActive());
    EXPECT_TRUE(enemy->Owner().IsActive());
    RunSeconds(enemy->deathAnimTime + 0.1);
    EXPECT_FALSE(enemy->Owner().IsActive());
}

class BareHandsTest : public FightingTest, public testing::WithParamInterface<int> {};

/// Long enough to turn, run and open the van's door.
constexpr double kEscapeSeconds = 3;

TEST_P(BareHandsTest, AnyEnemyTakesAGoodPartOfTheHealthOfWhoeverCannotFightBack) {
    const auto enemy = FindEnemy(GetParam());
    StandBefore(*enemy);
    const int before = Health();
    ASSERT_TRUE(RunUntil([&] { return Health() < before; }, 4));
    RunSeconds(kEscapeSeconds);
    // Counts the first blow together with those of the 3 s after it. From a health of 80, at least
    // 32 must be lost and more than 26 left.
    EXPECT_GE(before - Health(), before * 2 / 5);
    EXPECT_GT(Health(), before / 3);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BareHandsTest, testing::Range(0, 3));

// Range leaves out its end, so ids 0 to 2 each meet both weapons, which makes six duels.
INSTANTIATE_TEST_SUITE_P(AllKinds, DuelTest,
                         testing::Combine(testing::Range(0, 3),
                                          testing::Values(WeaponType::Machete, WeaponType::Colt)));

TEST_F(FightingTest, TheColtReloadsByKeyOrWhenEmptyEvenIfItIsPutAwayMeanwhile) {
    Draw(kColt);
    LookAt(Walker().Position() + Walker().Forward() * 2.0f);
    // Looked up while the colt is drawn; the reference then serves to read it after it has been
    // put away.
    const GunWeapon& colt = *FindInScene<GunWeapon>();
    const auto fire = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Press(Key::MouseLeft);
            RunSeconds(colt.fireRate);
        }
    };

    // With all six bullets loaded, R must not start a reload. Two shots then leave 4, and the next
    // R brings back 6.
    Press(Key::R);
    EXPECT_FALSE(colt.IsReloading());
    fire(2);
    EXPECT_EQ(colt.BulletsLeft(), 4);
    EXPECT_EQ(FindAllInScene<BulletHole>().size(), 2u);
    Press(Key::R);
    RunSeconds(colt.reloadTime);
    EXPECT_EQ(colt.BulletsLeft(), 6);

    // Six shots empty the colt and the seventh press, finding no bullet, starts the reload. It has
    // to finish while the machete is out, and the same six seconds are enough for the bullet holes
    // to disappear.
    fire(7);
    EXPECT_TRUE(colt.IsReloading());
    Draw(kMachete);
    RunSeconds(6);
    EXPECT_EQ(colt.BulletsLeft(), 6);
    EXPECT_TRUE(FindAllInScene<BulletHole>().empty());
}

TEST_F(FightingTest, AVanDrivenIntoAnEnemyThrowsHimDownAlongItsWayButAWalkingPaceDoesNot) {
    for (const auto& [kmh, falls] : {std::pair{4.0f, false}, {30.0f, true}}) {
        const auto enemy = FindEnemy(1);
        Object& body = enemy->Owner();
        const Point standing = body.Position();
        const int health = enemy->Health();
        RigidBody& van = Van().Require<RigidBody>();
        const Vec3 ahead = Flat(Van().Forward());
        // He walks at it, its nose already past him, and both are on the same ground.
        body.SetRotation(LookRotation(-ahead));
        van.SetPose(standing - ahead * 1.2f + kUp * 0.3f, Van().Rotation());
        // Converts km/h to m/s: 4 becomes about 1.1 and 30 about 8.3.
        van.SetVelocity(ahead * (kmh / 3.6f));
        RunFrames(4);
        EXPECT_EQ(enemy->CurrentState() == EnemyState::Dead, falls) << kmh << " km/h";
        if (falls) {
            RunSeconds(1.5);
            EXPECT_GT(Dot(body.Position() - standing, ahead), 0.5f) << "thrown, not dropped on the spot";
            // The head's offset from the body's own position. He was turned to face the van, so a
            // large share along its way means that he fell onto his back, away from it.
            const Vec3 lying = body.Find("Figure/Hips/Chest/Head")->Position() - body.Position();
            EXPECT_GT(Dot(lying, ahead), 0.8f) << "fallen along the van's way";
        } else {
            EXPECT_EQ(enemy->Health(), health);
        }
        // Takes this enemy out of the scene, so that the next speed is tried on another one.
        enemy->Owner().SetActive(false);
    }
}

TEST_F(FightingTest, AMachetePutAwayInMidSwingComesBackHarmless) {
    Draw(kMachete);
    Press(Key::MouseLeft);
    // Waits for the hit box to appear, so that the change of weapon really interrupts a swing.
    ASSERT_TRUE(RunUntil([] { return FindInScene<MeleeWeaponHitBox>() != nullptr; }, 1));
    Draw(kColt);
    Draw(kMachete);
    // Shows that the machete is out again; otherwise the missing hit box could merely mean that
    // the weapon is still put away.
    EXPECT_NE(FindInScene<MeleeWeapon>(), nullptr);
    EXPECT_EQ(FindInScene<MeleeWeaponHitBox>(), nullptr);
}

TEST_F(FightingTest, AFirstAidKitHealsUpToTheMaximumAndIsUsedUp) {
    PlayerStats::Instance->TakeDamage(Health() - 10);
    RunSeconds(0.5);
    // A kit gives 50: the 10 left by the damage becomes 60, and the next 60 would become 110 but
    // stops at 100.
    for (const int expected : {60, 100}) {
        const Ref<Object> kit = items::FirstAidKit().Instantiate(Eye().Position() + Eye().Forward());
        LookAt(kit->Require<ItemFirstAid>());
        Press(Key::F);
        EXPECT_EQ(Health(), expected);
        EXPECT_FALSE(kit);
    }
}

TEST_F(FightingTest, DeathEndsTheRunAndARestartKeepsOnlyTheMoney) {
    Take("watch");
    PlayerStats::Instance->AddMoney(70);
    StandBefore(*FindEnemy(1));
    ASSERT_TRUE(RunUntil([] { return Health() == 0; }, 20));

    const Point fallen = Walker().Position();
    // The key is held from death until the panel appears, to show that a dead walker no longer
    // obeys it.
    hands::Hold(Key::S);
    ASSERT_TRUE(RunUntil([] { return Shows("Start again"); }, 6.2));
    hands::Release(Key::S);
    EXPECT_LT(Distance(Walker().Position(), fallen), 0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(CharacterCanvas::Instance->closeEyePanel->distanceText->GetText(),
                testing::MatchesRegex("Distance traveled: [1-9][0-9]+m"));

    Service<story::DebugStart>().missionID.reset();
    Press(Key::Enter);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    // A new run begins at 80, not at the 100 that first-aid kits can reach.
    EXPECT_EQ(Health(), 80);
    EXPECT_THAT(Slots(), testing::Each(""));
    EXPECT_EQ(CharacterCanvas::Instance->playerMoneyText->GetText(), "70$");
}

}  // namespace

}  // namespace ll
