/*
 * Plays the part on foot: pressing buttons, taking and using things, choosing weapons and
 * fighting. Inputs go to the controls and take effect in the next frame, so a deed runs Step
 * before it looks at the result. Deeds are chained and stop at the first that fails, while Fail
 * keeps the earliest trouble and lets go of the controls. Kill hunts one given enemy and FendOff
 * answers whoever threatens; both fight through the one-frame Attack and add to the same count of
 * kills.
 */
#include "tests/playtest/robot/Robot.h"

#include <fmt/core.h>

#include "game/player/PlayerObjectHolder.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/items/ObjectData.h"
#include "game/player/items/PickableObject.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/enemies/EnemyController.h"
#include "platform/core/Time.h"
#include "tests/support/TestWidgets.h"

namespace ll {

using namespace senses;

namespace {

constexpr float kMacheteRange = 2.2f;  // m
constexpr float kColtRange = 16;
/// How far it goes towards an enemy before it looks again.
constexpr float kStride = 3;
constexpr int kLongestFight = 3000;  // frames

// A type for which GetWeapon gives null counts as in the hands when no weapon is out.
bool IsInHands(WeaponType type) {
    const Weapon* weapon = WeaponManager::Instance->GetWeapon(type);
    return weapon ? weapon->Owner().IsActiveSelf() : !IsWeaponOut();
}

float DistanceTo(const EnemyController& enemy) {
    return Distance(enemy.Owner().Position(), Feet());
}

}  // namespace

Robot::Robot()
    : runFrame([] { World::Current().RunFrame(kFrame); }),
      controls(IsTouchDevice() ? TouchScreen() : KeyboardAndMouse()) {}

bool Robot::Fail(const std::string& why) {
    if (trouble.empty()) trouble = why;
    controls->Rest();
    return false;
}

void Robot::Step() {
    runFrame();
}

void Robot::Wait(double seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

// The default 5 seconds are 250 frames of 0.02 s. The condition is tested before each frame and
// once more after the last, so one that already holds costs no frame.
bool Robot::WaitFor(std::string_view what, const std::function<bool()>& isMet, double maxSeconds) {
    for (long frames = std::lround(maxSeconds / kFrame); frames > 0 && !isMet(); --frames) Step();
    return isMet() || Fail(fmt::format("waited in vain for {}", what));
}

// Takes two frames, one with the button down and one after its release, so that both events have
// reached the game before the caller goes on.
bool Robot::Press(std::string_view button) {
    const Object* widget = hands::FindWidget(button);
    if (!widget || !controls->Push(*widget)) return Fail(fmt::format("cannot reach the button \"{}\"", button));
    Step();
    controls->EndPush();
    Step();
    return true;
}

bool Robot::Take(Ref<const Object> item) {
    const PickableObject& pickable = item->Require<PickableObject>();
    if (!Approach(item) || !Press("Take")) return false;
    if (!pickable.View()) return Fail(fmt::format("could not take \"{}\"", item->Name()));
    Wait(pickable.pickAnimTime + kFrame);
    return true;
}

bool Robot::Use(Ref<const Object> target, const ObjectData* with) {
    return Approach(target) && (!with || TakeOut(with)) && Press("Use");
}

bool Robot::ChooseSlot(int slot) {
    return Press(fmt::format("Slot{}", slot + 1));
}

bool Robot::TakeOut(const ObjectData* kind) {
    const auto isHeld = [kind] { return HeldObject() && HeldObject()->objectData == kind; };
    if (isHeld()) return true;
    const InventoryItem* slot = SlotOf(kind);
    if (!slot) return Fail(fmt::format("carries no \"{}\"", kind->displayedName));
    return ChooseSlot(slot->slotID) && WaitFor("the item to come into the hands", isHeld);
}

bool Robot::ChooseWeapon(WeaponType type) {
    if (IsInHands(type)) return true;
    // A frame with every finger up, or a finger still down from pouring would only slide onto the button.
    controls->Rest();
    Step();
    const char* card = type == WeaponType::Colt ? "Colt" : type == WeaponType::Machete ? "Machete" : "Bare hands";
    // A tap can land a frame late when other fingers are busy, and the cards then come a frame later too.
    const auto areShown = [card] { return hands::FindWidget(card) != nullptr; };
    return Press("Weapons") && WaitFor("the weapon cards", areShown, 0.5) && Press(card) &&
           WaitFor("the weapon", [type] { return IsInHands(type); });
}

// Ends when either side is dead, a walk fails or the rounds run out; a round may hold a walk of
// many frames. An enemy whose reference has become empty counts as killed.
bool Robot::Kill(Ref<const EnemyController> enemy, WeaponType weapon) {
    if (!ChooseWeapon(weapon)) return false;
    // Otherwise the walk towards this enemy could break off into a fight with a target and weapon
    // of FendOff's choosing.
    const bool wasDefending = std::exchange(defendsItself, false);
    const auto isAlive = [&enemy] { return enemy && enemy->CurrentState() != EnemyState::Dead; };
    for (int frame = 0; frame < kLongestFight && isAlive() && !IsDead(); ++frame) {
        const Object& body = enemy->Owner();
        const bool isInReach =
            weapon == WeaponType::Machete
                ? DistanceTo(*enemy) < kMacheteRange
                : DistanceTo(*enemy) < kColtRange && FirstInLine(Eye().Position(), MiddleOf(body)) == &body;
        // From 10 m it walks to within 7 m and looks again; from 3.5 m it walks to within 1.1 m,
        // half the machete's range being the least. A colt without a clear line also walks closer,
        // even at short range.
        if (isInReach) {
            Attack(*enemy, weapon);
        } else if (WalkTo(body.Position(), std::max(DistanceTo(*enemy) - kStride, kMacheteRange / 2))) {
            Step();
        } else {
            break;
        }
    }
    defendsItself = wasDefending;
    controls->Rest();
    if (isAlive()) return Fail("did not win the fight");
    ++kills;
    return true;
}

// Asks for the threat anew each round, so it can change enemies midway, and succeeds once none is
// left.
bool Robot::FendOff() {
    controls->Rest();
    for (int frame = 0; frame < kLongestFight && !IsDead(); ++frame) {
        const Ref<const EnemyController> enemy = Threat();
        if (!enemy) {
            controls->Rest();
            return true;
        }
        const WeaponType weapon = DistanceTo(*enemy) < kMacheteRange ? WeaponType::Machete : WeaponType::Colt;
        if (!ChooseWeapon(weapon)) return false;
        Attack(*enemy, weapon);
        if (enemy->CurrentState() == EnemyState::Dead) ++kills;
    }
    return Fail("did not win the fight");
}

void Robot::Attack(const EnemyController& enemy, WeaponType weapon) {
    constexpr float kGoodAim = 1.5f;  // degrees
    const Vec3 toChest = MiddleOf(enemy.Owner()) - Eye().Position();
    const float missing = TurnTowards(toChest);
    // The colt wants a press for each shot.
    const bool isPressFrame = Time::FrameCount() % 2 == 0;
    // With 5 degrees missing, the machete strikes but the colt holds its fire: the limits are 15
    // and 1.5 degrees, measured before this frame's turn.
    controls->Hold(Action::Fire, isPressFrame && missing < (weapon == WeaponType::Colt ? kGoodAim : 10 * kGoodAim));
    Step();
}

}  // namespace ll
