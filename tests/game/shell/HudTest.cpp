/*
 * Plays the running game and checks what its screen and sound players show for it: gauges, labels,
 * red edges, notices, windows, the death screen and the step, hit and shot sounds. The fixture's
 * constructor starts the game, so a test finds the singletons in place. A test then changes
 * something through a singleton, a key press or a direct call, lets frames or seconds pass where
 * the display needs them to catch up, and reads the widgets or audio sources back. Waiting times
 * are part of the checks, since many of these effects fade or end on a schedule.
 */
#include <fmt/core.h>

#include "content/hud/Glyphs.h"
#include "content/hud/Theme.h"
#include "content/sounds/WorldSounds.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/BackgroundCanvas.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/CloseEyePanel.h"
#include "game/shell/MessagePanel.h"
#include "game/shell/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

class HudTest : public GameTest {
protected:
    // The game must be up before a test body runs, because the bodies dereference instances such
    // as the canvas without checking them.
    HudTest() { Begin(); }
    static CharacterCanvas& Hud() { return *CharacterCanvas::Instance; }

    // Compares whole texts, so a label that merely contains the words does not count.
    static bool Says(std::string_view words) {
        const auto shown = FindAllInScene<Text>();
        return std::ranges::any_of(shown, [words](const Ref<Text>& text) { return text->GetText() == words; });
    }
};

TEST_F(HudTest, TheGaugesFollowTheTankAndTheDistance) {
    const BackgroundCanvas& canvas = *BackgroundCanvas::Instance;
    // The slider holds the filled share of the tank, so litres divided by it give a full tank: 4
    // litres shown as 0.1 would mean 40. This needs a tank that is not empty at the start.
    const float full = Litres() / canvas.fuelSlider->Value();
    Litres() = 5;
    // The gauge is expected at four litres after five were set, so this key press has to use up
    // one.
    hands::Press(Key::V);
    Van().Require<RigidBody>().SetPose(Van().Position() + kForward * 20.5f, Van().Rotation());
    RunFrames(3);
    EXPECT_NEAR(canvas.fuelSlider->Value(), 4 / full, 0.01f);
    EXPECT_EQ(canvas.carDistanceText->GetText(), "Distance: 20 m");

    Hud().UpdatePlayerHealth(150, 200);
    EXPECT_EQ(Hud().playerHealthSlider->fill->fillAmount, 0.75f);

    // A low tank turns the gauge red, and a dry one says so in its place.
    const Color plain = canvas.fuelSlider->fill->color;
    const auto saysDry = [] { return Says("Tank empty"); };
    // The order matters: half full is plain, a tenth is coloured, zero hides the gauge behind the
    // words, and 0.3 must bring back both the gauge and its plain colour. The colour changes below
    // a quarter.
    for (const float litres : {0.5f * full, 0.1f * full, 0.0f, 0.3f * full}) {
        Litres() = litres;
        RunFrames(2);
        EXPECT_EQ(canvas.fuelSlider->fill->color != plain, litres < 0.25f * full) << litres;
        EXPECT_EQ(saysDry(), litres == 0) << litres;
        EXPECT_EQ(canvas.fuelSlider->Owner().IsActive(), litres > 0) << litres;
    }
}

TEST_F(HudTest, TheDriverSeesTheSpeedOrThatTheEngineIsOffAndWhatTheEngineKeyWouldDo) {
    ControllerChanger::Instance->ChangeController(true);
    RunFrames(2);
    EXPECT_TRUE(Says("0 km/h"));
    EXPECT_TRUE(Says("Stop engine"));
    // Ten metres a second is 36 km/h. A frame may already change that, so the label is compared
    // with the car's own speed, and the bound of 30 proves that the speed really reached it.
    Van().Require<RigidBody>().SetVelocity(Van().Forward() * 10.0f);
    RunFrames();
    EXPECT_TRUE(Says(fmt::format("{} km/h", RoundToInt(PlayerCar()->AbsoluteSpeed()))));
    EXPECT_GT(PlayerCar()->AbsoluteSpeed(), 30);
    hands::Press(Key::I);
    RunFrames(2);
    EXPECT_TRUE(Says("Engine off"));
    EXPECT_TRUE(Says("Start engine"));
    EXPECT_FALSE(Says("Stop engine"));
}

TEST_F(HudTest, AHitReddensTheEdgeOfTheViewForAMomentAndLittleHealthKeepsItRed) {
    const Image& rim = hands::FindWidget("Rim")->Require<Image>();
    EXPECT_EQ(rim.color.a, 0) << "the health set at the start is no hit";
    PlayerStats::Instance->TakeDamage(10);
    RunFrames();
    EXPECT_GT(rim.color.a, 0.5f);
    RunSeconds(1.3);
    EXPECT_EQ(rim.color.a, 0);
    // Health going up must not count as a hit, so the rim stays clear.
    PlayerStats::Instance->HealPlayer(10);
    RunFrames();
    EXPECT_EQ(rim.color.a, 0);

    // Leaves 30 health whatever the player had before. Two seconds outlast the fade of a hit,
    // which is over after 1.3, so the red still seen comes from low health alone. Healing 40 then
    // lifts health to about 70, and the red must go at once.
    PlayerStats::Instance->TakeDamage(PlayerStats::Instance->PlayerHealth() - 30);
    RunSeconds(2);
    EXPECT_GT(rim.color.a, 0.2f) << "it stays while little health is left";
    PlayerStats::Instance->HealPlayer(40);
    RunFrames();
    EXPECT_EQ(rim.color.a, 0);
}

TEST_F(HudTest, TheEdgeOfTheViewTowardsTheBlowReddensMost) {
    // An edge may run from one colour to another, so the more opaque of its two ends counts.
    const auto redness = [](std::string_view edge) {
        const Image& image = hands::FindWidget(fmt::format("Hurt {}", edge))->Require<Image>();
        return std::max(image.color.a, image.endColor.value_or(Color{}).a);
    };
    constexpr std::string_view kEdges[] = {"Ahead", "Right", "Behind", "Left"};
    const Object& eye = Camera::Main()->Owner();
    const Vec3 ahead = eye.Forward(), right = eye.Rotation() * kRight;
    for (const auto& [way, struck] :
         {std::pair{ahead, "Ahead"}, {right, "Right"}, {-ahead, "Behind"}, {-right, "Left"}}) {
        // The second argument is where the blow comes from: a point 1.5 m from the eye, in each of
        // the four directions in turn.
        PlayerStats::Instance->TakeDamage(5, eye.Position() + way * 1.5f);
        RunFrames();
        for (const std::string_view edge : kEdges) {
            if (edge == struck) {
                EXPECT_GT(redness(edge), 0.5f) << struck;
            } else {
                EXPECT_LT(redness(edge), 0.05f) << struck << " lit " << edge;
            }
        }
        // The last blow has to fade first, or its edge would still be red when the next direction
        // is checked.
        RunSeconds(1.3);
        EXPECT_EQ(redness(struck), 0) << struck;
    }

    // A blow from nowhere, as a fall's, reddens the whole rim alike.
    PlayerStats::Instance->TakeDamage(5);
    RunFrames();
    EXPECT_GT(hands::FindWidget("Rim")->Require<Image>().color.a, 0.5f);
    EXPECT_EQ(redness("Behind"), 0);
}

// The second warning comes at 1 s. At 2.9 s both notices still show and at 3.1 s both are gone,
// whereas a repeat that restarted the clock would keep the warning up until 4 s.
TEST_F(HudTest, NoticesEndThreeSecondsAfterTheFirstCall) {
    Hud().ShowNoEmptySlotWarning();
    Hud().messagePanel->ShowAnyMessage("Hello");
    RunSeconds(1);
    Hud().ShowNoEmptySlotWarning();
    RunSeconds(1.9);
    EXPECT_TRUE(Shows("NoEmptySlot") && Hud().messagePanel->messageText->Owner().IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(Shows("NoEmptySlot") || Hud().messagePanel->messageText->Owner().IsActive());
}

TEST_F(HudTest, GettingOutClearsBothWarningsAndShowsTheMoneyEarnedMeanwhile) {
    Hud().ShowNoEmptySlotWarning();
    Hud().ShowNoWayWithoutRVPanel();
    ControllerChanger::Instance->ChangeController(true);
    SavedData::SetMoney(120);
    Hud().ShowNoEmptySlotWarning();
    // Half a second is well short of the three that a notice lasts, so it is getting out that
    // clears the warnings.
    RunSeconds(0.5);
    hands::Press(Key::F);
    ASSERT_FALSE(IsPlayerInCar());
    EXPECT_FALSE(Shows("NoEmptySlot") || Shows("NoWayWithoutRV"));
    EXPECT_EQ(Hud().playerMoneyText->GetText(), "120$");
}

TEST_F(HudTest, EachWindowFreesTheCursorUntilItsKeyClosesIt) {
    const std::pair<void (CharacterCanvas::*)(bool), Key> windows[] = {
        {&CharacterCanvas::ActiveTradePanel, Key::F},
        {&CharacterCanvas::ActiveRadioControlPanel, Key::F},
        {&CharacterCanvas::ActiveSelectWeaponPanel, Key::Tab},
    };
    for (const auto& [show, key] : windows) {
        (Hud().*show)(true);
        RunFrames();
        EXPECT_FALSE(Cursor::IsLocked());
        // The weapon window stops time while it is open; the other two let the game go on.
        EXPECT_EQ(Time::Scale(), key == Key::Tab ? 0 : 1);
        hands::Press(key);
        EXPECT_TRUE(Cursor::IsLocked());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(HudTest, TheReloadKeyAndTheRoundsLeftShowOnlyWhileAGunIsInTheHands) {
    WeaponManager& weapons = *WeaponManager::Instance;
    for (const auto& [weapon, gun] : {std::pair{WeaponType::Machete, false}, {WeaponType::Colt, true}}) {
        weapons.SelectWeapon(weapon);
        RunFrames();
        EXPECT_TRUE(Says("Attack"));
        EXPECT_EQ(Says("Reload"), gun);
        EXPECT_EQ(Says("6 / 6"), gun);
    }
    // Going back from the gun shows that its labels are taken away again, which the first pass of
    // the loop could not, as they had not been shown yet.
    weapons.SelectWeapon(WeaponType::Machete);
    RunFrames();
    EXPECT_FALSE(Says("Reload") || Says("6 / 6"));
}

TEST_F(HudTest, TheWeaponsButtonShowsTheWeaponInTheHandsAndDimsItOncePutAway) {
    WeaponManager& weapons = *WeaponManager::Instance;
    const Image& glyph = Hud().selectWeaponButton->Find("Glyph")->Require<Image>();
    // The Colt and empty hands share a glyph, so only the colour tells them apart. The machete
    // comes again at the end to show that a dimmed button lights up once more.
    for (const auto& [weapon, shown, lit] : {std::tuple{WeaponType::Machete, Glyph::Blade, true},
                                             {WeaponType::Colt, Glyph::Weapons, true},
                                             {WeaponType::None, Glyph::Weapons, false},
                                             {WeaponType::Machete, Glyph::Blade, true}}) {
        weapons.SelectWeapon(weapon);
        RunFrames();
        EXPECT_EQ(glyph.icon, IconOf(shown)) << static_cast<int>(weapon);
        EXPECT_EQ(glyph.color == theme::kText, lit) << static_cast<int>(weapon);
    }
}

TEST_F(HudTest, TheDeathScreenDarkensAndItsButtonStartsAFreshGame) {
    const Ref<CloseEyePanel> screen = Hud().closeEyePanel;
    PlayerStats::Instance->TakeDamage(1000);
    // At 3.3 s the screen is only partly dark and offers no button yet; by 6.3 s the distance and
    // the button are there.
    RunSeconds(3.3);
    EXPECT_THAT(screen->Owner().Require<Image>().color.a, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.6f)));
    EXPECT_FALSE(Shows("Start again"));
    RunSeconds(3);
    EXPECT_EQ(screen->distanceText->GetText(), "Distance traveled: 0m");

    ASSERT_TRUE(hands::ClickWidget("Start again"));
    RunFrames();
    // The reference turns empty once its object is destroyed, which shows that the old scene was
    // replaced.
    EXPECT_FALSE(screen);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, AStepSoundsAfterAWholeIntervalOfWalkingAndStopsWithTheWalker) {
    SoundManager& sound = *SoundManager::Instance;
    PlayerStats::Instance->SetEnabled(false);
    sound.walkSpeedSound = 0.49f;
    const auto walk = [&](int frames, bool isWalking) {
        for (int i = 0; i < frames; ++i) sound.WalkSound(isWalking);
    };
    // Walking calls add up across the pause: 15 and 9 make 24, and the 25th brings the step. If a
    // call stands for 0.02 s, that is 0.48 s and then 0.5 s against an interval of 0.49. The 50
    // idle calls between them must add nothing.
    walk(15, true);
    walk(50, false);
    walk(9, true);
    EXPECT_FALSE(sound.walkSound->IsPlaying());
    walk(1, true);
    EXPECT_TRUE(sound.walkSound->IsPlaying());
    walk(1, false);
    EXPECT_FALSE(sound.walkSound->IsPlaying());
}

TEST_F(HudTest, AHitSoundIsNotRestartedNorAShotSilencedByANullClip) {
    SoundManager& sound = *SoundManager::Instance;
    const AudioClipPtr clip = sounds::CarDoorClose();
    sound.PlayHitEnemy(clip);
    sound.PlayWeaponShot(clip);
    // The repeat comes at 0.6 of the clip and the last check at 1.2. A hit left alone ends at 1.0,
    // while a restarted one would play on until 1.6.
    RunSeconds(clip->Length() * 0.6);
    sound.PlayHitEnemy(clip);
    sound.PlayWeaponShot(nullptr);
    EXPECT_TRUE(sound.weaponShot->IsPlaying());
    RunSeconds(clip->Length() * 0.6);
    EXPECT_FALSE(sound.hitEnemy->IsPlaying());
}

}  // namespace
}  // namespace ll
