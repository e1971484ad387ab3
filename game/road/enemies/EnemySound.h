#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace ll {

class AudioSource;

/// An enemy's footsteps and cries. A cry never cuts off the one before it.
class EnemySound : public Component {
public:
    Ref<AudioSource> walkSource;
    Ref<AudioSource> statesSource;  ///< attack and death
    Ref<AudioSource> hitSource;
    AudioClips walkClips;
    AudioClips attackClips;
    AudioClips hitClips;
    AudioClips deathClips;
    float timeBeforePatrolSteps = 0.7f;    ///< s between steps
    float timeBeforePursuitSteps = 0.35f;  ///< s between steps

    /// These two are called every frame of their state.
    void PatrolSound() { Step(patrolTimer, timeBeforePatrolSteps); }
    void PursuitSound() { Step(pursuitTimer, timeBeforePursuitSteps); }
    void AttackSound();
    void HitSound();
    void DeathSound();
    void ResetPatrolTime() { patrolTimer = 0; }
    void ResetPrsuitTime() { pursuitTimer = 0; }

private:
    void Step(float& timer, float interval);

    float patrolTimer = 0;
    float pursuitTimer = 0;
    bool isDead = false;
};

}  // namespace ll
