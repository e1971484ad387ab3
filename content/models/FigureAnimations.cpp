/*
 * Builds the animation controllers of the figures and of the hand-held blade: clips from the
 * motion builders become states, and transitions between them test parameters set from outside.
 * The public functions that return a controller keep it in a function-local static, so it is built
 * at the first call and shared from then on; nothing that belongs to a single figure may be stored
 * in it. Enemies go through MakeEnemyAnimator, timed by PaceOf, and blade swings through Slash. In
 * a transition, an empty source name stands for any state, and the fifth value is the share of the
 * clip to be played first.
 */
#include "content/models/FigureAnimations.h"

#include "content/models/figures/Anatomy.h"
#include "content/models/figures/Motions.h"
#include "content/sounds/WorldSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll::models {
namespace {

using namespace figures;
using enum AnimatorController::Kind;
using enum AnimatorController::Test;

AnimatorControllerPtr Shared(AnimatorController controller) {
    return std::make_shared<AnimatorController>(std::move(controller));
}

/// How an enemy carries itself.
struct Manner {
    float stoop;      ///< degrees
    float walkCycle;  ///< s
    float runCycle;   ///< s
    float sway;       ///< degrees
    // Called with the enemy's own stance and its attackSeconds, so the blow is built on the same
    // pose as its idling and walking.
    AnimationClipPtr (*attack)(const Pose& stance, float seconds);
};

// A foot's contact takes 0.6 of the cycle, more than half, so the steps overlap. That share is
// fixed, which lets the showcase pass a speed below zero to step backwards.
AnimationClipPtr Walk(float speed, float cycleSeconds, float sway, const Pose& stance) {
    return Stride({speed, cycleSeconds, 0.6f, 0.1f, 17, sway}, stance);
}

AnimationClipPtr Run(float speed, float cycleSeconds, float sway, float stoop) {
    constexpr float kGroundCoveredOnOneFoot = 0.85f;
    Pose carriage = Prowling(stoop + 10);
    carriage.leftArm.elbow = carriage.rightArm.elbow = 80;
    carriage.leftArm.raise = carriage.rightArm.raise = stoop * 0.6f;
    // The share of the cycle a foot stays down is the ground it covers divided by the length of a
    // cycle: at 4.2 m/s and 0.64 s a cycle is 2.69 m, which gives 0.32. The cap takes over when a
    // cycle is shorter than about 1.89 m and keeps the share under half, so that a slow run still
    // leaves the ground. The speed must be above zero, or the share turns negative.
    const float contact = std::min(kGroundCoveredOnOneFoot / (speed * cycleSeconds), 0.45f);
    return Stride({speed, cycleSeconds, contact, 0.1f + 0.05f * speed, 20 + 6 * speed, sway}, carriage);
}

AnimatorControllerPtr MakeEnemyAnimator(Figure enemy, const Manner& manner) {
    const EnemyPace pace = PaceOf(enemy);
    const float scale = ScaleOf(enemy);
    const Pose stance = Prowling(manner.stoop);
    // AddFigure scales the whole figure and its strides with it, so ground speeds are divided by
    // the scale first. At a scale of 1.2, a run of 2.4 m/s is built as 2.0 and covers 2.4 again in
    // the world.
    AnimatorController controller{
        .parameters = {{"Idle"}, {"Patrol"}, {"Chase"}, {"Attack"}, {"Hit", Trigger}, {"Death", Trigger}},
        .states = {{"Idle", Idle(stance, 6)},
                   {"Patrol", Walk(pace.walkSpeed / scale, manner.walkCycle, manner.sway, stance)},
                   {"Chase", Run(pace.runSpeed / scale, manner.runCycle, manner.sway, manner.stoop)},
                   {"Attack", manner.attack(stance, pace.attackSeconds)},
                   {"Hit", Flinch(stance, 18)},
                   {"Death", FallsForward(enemy) ? FallForward(stance) : FallBack(stance)}},
        .transitions = {{"", "Death", {{"Death"}}, 0.1f}}};
    auto& transitions = controller.transitions;
    // Hit is among its own sources, so a second hit during a flinch starts the flinch anew.
    for (const char* state : {"Idle", "Patrol", "Chase", "Attack", "Hit"})
        transitions.push_back({state, "Hit", {{"Hit"}}, 0.05f});
    // Attack is no source here: it holds until its bool goes off or a hit or death breaks in.
    // These rows come before those to Chase, and Chase before Patrol, in step with the rule that
    // the later bool wins.
    for (const char* state : {"Idle", "Patrol", "Chase"}) transitions.push_back({state, "Attack", {{"Attack"}}, 0.08f});
    // No row leads from Chase back to Patrol or Idle. A flinch ends in Idle after 0.6 of its clip,
    // and the bools that are set then send the figure on from there.
    transitions.insert(transitions.end(), {{"Idle", "Chase", {{"Chase"}}},
                                           {"Patrol", "Chase", {{"Chase"}}},
                                           {"Idle", "Patrol", {{"Patrol"}}},
                                           {"Attack", "Chase", {{"Attack", Off}}},
                                           {"Hit", "Idle", {}, 0.15f, 0.6f}});
    return Shared(std::move(controller));
}

AnimatorController MakeShowcaseAnimator() {
    constexpr float kAhead = 1;
    constexpr float kBackward = 12;
    struct Move {
        // Must differ from 0, 1 and 12, which choose the gaits below.
        float code;  ///< of "moving", which holds it for one frame
        const char* name;
        AnimationClipPtr clip;
        // Set for the falls, which hold their end instead of going back to Guard by themselves.
        bool staysDown = false;
    };
    const Pose guard = OnGuard();
    const Move moves[] = {{2, "Blow", OverheadBlow(guard, 1)},
                          {3, "Swipe", SideSwipe(guard, 0.9f)},
                          {4, "Lunge", Lunge(guard, 0.8f)},
                          {5, "Roar", Roar(guard)},
                          {6, "Leap", Leap(guard)},
                          {7, "Duck", Duck(guard)},
                          {8, "HitLeft", Flinch(guard, -20)},
                          {9, "HitRight", Flinch(guard, 20)},
                          {15, "Parry", Parry(guard)},
                          {13, "FallBack", FallBack(guard), true},
                          {14, "FallForward", FallForward(guard), true}};
    // Calm and roused exclude each other, so with "moving" at 0 or 1 just one gait fits: battle 2
    // and moving 1 give Run, battle 0 and moving 1 give Walk.
    const AnimatorController::Condition calm{"battle", Equals, 0}, roused{"battle", Greater, 0};
    const AnimatorController::Condition still{"moving", Equals, 0}, ahead{"moving", Equals, kAhead};
    const AnimatorController::Condition back{"moving", Equals, kBackward};

    AnimatorController controller{.parameters = {{"battle", Integer}, {"moving", Integer}},
                                  .states = {{"Idle", Idle(Prowling(2), 6)},
                                             {"Guard", Idle(guard, 4)},
                                             {"Walk", Walk(1.4f, 0.95f, 2, Prowling(3))},
                                             {"Run", Run(4.2f, 0.64f, 2, 6)},
                                             {"Back", Walk(-1.2f, 0.95f, 2, Prowling(3))}}};
    auto& transitions = controller.transitions;
    for (const Move& move : moves) {
        controller.states.push_back({move.name, move.clip});
        // Any state may be the source, so a move can interrupt a gait or another move.
        transitions.push_back({"", move.name, {{"moving", Equals, move.code}}, 0.1f});
        // A fallen figure gets up through Idle once its clip is over and "moving" is 1. The other
        // moves blend back to Guard at 0.85 of their clip without any condition.
        if (move.staysDown) {
            transitions.push_back({move.name, "Idle", {ahead}, 0.5f, 1.0f});
        } else {
            transitions.push_back({move.name, "Guard", {}, 0.15f, 0.85f});
        }
    }
    // The sources stay empty because the loop below reads just the target and the conditions.
    const AnimatorController::Transition gaits[] = {{"", "Idle", {still, calm}},
                                                    {"", "Guard", {still, roused}},
                                                    {"", "Walk", {ahead, calm}},
                                                    {"", "Run", {ahead, roused}},
                                                    {"", "Back", {back}}};
    // Links the five gaits pairwise, 20 transitions in all. With an empty source instead, "moving"
    // falling back to 0 after its one frame would pull the figure out of a move that had just
    // begun.
    for (const auto& from : gaits) {
        for (const auto& way : gaits) {
            if (from.to != way.to) transitions.push_back({from.to, way.to, way.conditions});
        }
    }
    return controller;
}

struct HandKey {
    float time;   ///< s
    Vec3 offset;  ///< m from where the hand rests
    float lean;   ///< degrees by which the blade tips to the left
};

/// The forearm keeps pointing at an elbow below the view, so that the end of the sleeve is never seen.
AnimationClipPtr Slash(std::initializer_list<HandKey> keys) {
    constexpr float kSeconds = 0.55f;
    // The direction from hand to elbow when the hand is not turned; a key's rotation is measured
    // from it.
    const Vec3 forearmAtRest{0.38f, -0.02f, -0.31f};
    const Vec3 elbow{0.14f, -0.24f, -0.42f};
    AnimationClip::Joint hand;
    // One default key goes in front of the given ones and an empty one is added at 0.55 s, so a
    // swing starts and ends at rest. The given times must therefore rise and lie between the two.
    hand.rotation.keys.resize(1);
    hand.position.keys.resize(1);
    for (const auto& [time, offset, lean] : keys) {
        const Vec3 forearm = Normalized(elbow - offset);
        // The right-hand rotation applies first and swings the forearm onto the line to the elbow.
        // The lean then turns about that same line, so it tips the blade without moving the elbow.
        // An offset equal to the elbow would leave no direction to normalize.
        const Vec3 angles = EulerAngles(AngleAxis(lean, -forearm) * FromToRotation(forearmAtRest, forearm));
        // Angles are brought into the half turn either side of zero, so 350 becomes -10 and the
        // hand does not spin the long way round between keys.
        hand.rotation.keys.push_back(
            {time, {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)}});
        hand.position.keys.push_back({time, offset});
    }
    hand.rotation.keys.push_back({kSeconds, {}});
    hand.position.keys.push_back({kSeconds, {}});
    return std::make_shared<AnimationClip>(AnimationClip{.length = kSeconds, .joints = {hand}});
}

// Cuts from right to left: the first key draws back, the other two carry the blade through. The
// rest of the 0.55 s is the return.
AnimationClipPtr Forehand() {
    return Slash({{0.12f, {0.12f, 0.2f, -0.02f}, -22},
                  {0.21f, {-0.16f, 0.13f, 0.08f}, 35},
                  {0.3f, {-0.46f, -0.08f, 0.02f}, 78}});
}

// The forehand's counterpart, from left to right, on the same key times, so both cuts last from
// 0.12 s to 0.3 s.
AnimationClipPtr Backhand() {
    return Slash({{0.12f, {-0.42f, 0.17f, -0.04f}, 48},
                  {0.21f, {-0.2f, 0.12f, 0.08f}, -12},
                  {0.3f, {0.1f, -0.04f, 0.06f}, -62}});
}

/// The clip, with a murmur early in it from the figure's sound source, if it has one.
AnimationClipPtr Murmuring(const AnimationClipPtr& gesture) {
    // Works on a copy, so the gesture passed in stays silent for whoever else holds it.
    auto clip = std::make_shared<AnimationClip>(*gesture);
    constexpr float kAt = 0.3f, kWindow = 0.15f;  // s; shorter than any murmur, so that one plays at a time
    clip->properties.push_back(
        {Curve::Linear({{0, 0}, {kAt - 0.001f, 0}, {kAt, 1}, {kAt + kWindow, 1}, {kAt + kWindow + 0.001f, 0}}),
         [](Object& figure, float value) {
             AudioSource* voice = figure.Get<AudioSource>();
             // The curve stands at 1 for 0.15 s so that frames at ordinary rates fall inside it,
             // and the check on playing keeps those after the first from starting another take.
             if (value < 0.5f || !voice || voice->IsPlaying()) return;
             // The clock picks the take, which keeps the world's random numbers for what matters.
             const AudioClips& takes = sounds::Murmurs();
             // At 10.1 s the product is 73.73, cut to 73, which picks take 1 out of 4. The list
             // must not be empty, as the remainder would then divide by zero.
             voice->Play(takes[static_cast<std::size_t>(Time::Now() * 7.3) % takes.size()]);
         }});
    return clip;
}

}  // namespace

// Figures other than the brute and the runner get the drifter's pace.
EnemyPace PaceOf(Figure enemy) {
    if (enemy == Figure::Brute) return {.walkSpeed = 0.9f, .runSpeed = 2.4f, .attackSeconds = 1.5f};
    if (enemy == Figure::Runner) return {.walkSpeed = 1.4f, .runSpeed = 4.8f, .attackSeconds = 0.75f};
    return {.walkSpeed = 1.1f, .runSpeed = 3.4f, .attackSeconds = 1.1f};
}

bool FallsForward(Figure enemy) {
    return enemy != Figure::Runner;
}

// The first call builds all three controllers, whichever enemy is asked for. A figure that is no
// enemy gets the drifter's.
AnimatorControllerPtr EnemyAnimator(Figure enemy) {
    static const auto brute = MakeEnemyAnimator(Figure::Brute, {9, 1.45f, 0.9f, 5, OverheadBlow});
    static const auto drifter = MakeEnemyAnimator(Figure::Drifter, {12, 1.15f, 0.7f, 2.5f, SideSwipe});
    static const auto runner = MakeEnemyAnimator(Figure::Runner, {24, 0.85f, 0.56f, 2, Lunge});
    return enemy == Figure::Brute ? brute : enemy == Figure::Runner ? runner : drifter;
}

// With no conditions, the two states take turns, each for the full length of its clip.
AnimatorControllerPtr TownspersonAnimator() {
    static const auto controller =
        Shared({.states = {{"Idle", Loitering(11)}, {"Talk", Murmuring(Talk())}},
                .transitions = {{"Idle", "Talk", {}, 0.5f, 1.0f}, {"Talk", "Idle", {}, 0.6f, 1.0f}}});
    return controller;
}

// Danger breaks in from any state, while Shift and LookBack start from Seated alone. Shift and
// Brace go back when their bool is off and their clip is over, so even a brief signal plays in
// full; LookBack returns as soon as Reversing is off.
AnimatorControllerPtr DriverAnimator() {
    static const auto controller =
        Shared({.parameters = {{"Steering", Float}, {"ShiftingGear"}, {"Danger"}, {"Reversing"}},
                .states = {{"Seated", Steer(), 1, "Steering"},
                           {"Shift", ShiftGear()},
                           {"Brace", Brace()},
                           {"LookBack", LookBack()}},
                .transitions = {{"", "Brace", {{"Danger"}}, 0.08f},
                                {"Brace", "Seated", {{"Danger", Off}}, 0.2f, 1.0f},
                                {"Seated", "LookBack", {{"Reversing"}}, 0.4f},
                                {"LookBack", "Seated", {{"Reversing", Off}}, 0.4f},
                                {"Seated", "Shift", {{"ShiftingGear"}}, 0.15f},
                                {"Shift", "Seated", {{"ShiftingGear", Off}}, 0.25f, 1.0f}}});
    return controller;
}

AnimatorControllerPtr ShowcaseAnimator() {
    static const auto controller = Shared(MakeShowcaseAnimator());
    return controller;
}

AnimatorControllerPtr MeleeAnimator() {
    // The way back to Idle needs no blend, since a swing already ends in the rest pose.
    static const auto controller =
        Shared({.parameters = {{"FirstAttack", Trigger}, {"SecondAttack", Trigger}},
                .states = {{"Idle"}, {"FirstAttack", Forehand()}, {"SecondAttack", Backhand()}},
                .transitions = {{"", "FirstAttack", {{"FirstAttack"}}, 0.05f},
                                {"", "SecondAttack", {{"SecondAttack"}}, 0.05f},
                                {"", "Idle", {}, 0, 1.0f}}});
    return controller;
}

}  // namespace ll::models
