#pragma once

#include "content/models/Figures.h"
#include "platform/animation/AnimatorController.h"

namespace ll::models {

/// What an enemy's clips are timed to, so that its feet do not slide and each attack is one blow.
struct EnemyPace {
    float walkSpeed;      ///< m/s
    float runSpeed;       ///< m/s
    float attackSeconds;  ///< the blow lands early in it, as the hit boxes come on at its start
};

EnemyPace PaceOf(Figure enemy);
/// Whether its fall goes forwards, onto its face, or backwards.
bool FallsForward(Figure enemy);

/// The bools "Idle", "Patrol", "Chase" and "Attack", of which the later wins, and the triggers "Hit" and "Death".
/// The fall takes about a second.
AnimatorControllerPtr EnemyAnimator(Figure enemy);

/// Stands, looks about and now and then gestures; no parameters.
AnimatorControllerPtr TownspersonAnimator();

/// Seated: the float "Steering" (-1..1) and the bools "ShiftingGear", "Danger" and "Reversing".
AnimatorControllerPtr DriverAnimator();

/// The integers "battle" and "moving" of the character showcase; fits any standing figure.
AnimatorControllerPtr ShowcaseAnimator();

/// For a blade held upright in view, gripped at the animator's object: the triggers "FirstAttack" and "SecondAttack"
/// each swing it once in 0.55 s, cutting across the view from 0.12 s to 0.3 s.
AnimatorControllerPtr MeleeAnimator();

}  // namespace ll::models
