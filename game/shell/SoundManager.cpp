/*
 * Plays the game's sounds, each kind through its own audio source. Walking, sprinting and landing
 * go through CheckSurface, which reads the ground from the player's stats and leaves the matching
 * clips in two shared fields. For weapons, hits and unique sounds the caller brings the clip.
 */
#include "game/shell/SoundManager.h"

#include "game/player/PlayerStats.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace ll {
namespace {

void PlayAnyOf(const AudioClips& clips, AudioSource& source) {
    // An empty list stays silent, since there is no clip to pick.
    if (!clips.empty()) source.Play(Random().Pick(clips));
}

}  // namespace

void SoundManager::PlayButtonClickSound() {
    buttonClick->Play();
}

void SoundManager::PlayFillFuelSound() {
    fillFuel->Play();
}

void SoundManager::PlayJumpSound() {
    jumpSound->Play();
}

void SoundManager::PlayOpenCarDoorSound() {
    openCarDoorSound->Play();
}

void SoundManager::PlayCloseCarDoorSound() {
    closeCarDoorSound->Play();
}

void SoundManager::PlayThrowSound() {
    throwSound->Play();
}

void SoundManager::PlayGrabSound() {
    grabSound->Play();
}

void SoundManager::PlayMoneySound() {
    moneySound->Play();
}

void SoundManager::PlayDrawerOpen() {
    drawerOpen->Play();
}

void SoundManager::PlayDrawerClose() {
    drawerClose->Play();
}

void SoundManager::PlayShelfOpen() {
    shelfOpen->Play();
}

void SoundManager::PlayShelfClose() {
    shelfClose->Play();
}

void SoundManager::PlayMissionStart() {
    missionStart->Play();
}

void SoundManager::PlayMissionFinish() {
    missionFinish->Play();
}

void SoundManager::PlayUniqueSoundOpen(AudioClipPtr clip) {
    uniqueSoundOpen->Play(std::move(clip));
}

void SoundManager::PlayUniqueSoundClose(AudioClipPtr clip) {
    uniqueSoundClose->Play(std::move(clip));
}

void SoundManager::PlayWeaponShot(AudioClipPtr clip) {
    if (clip) weaponShot->Play(std::move(clip));
}

void SoundManager::PlayWeaponReload(AudioClipPtr clip) {
    if (clip) weaponReload->Play(std::move(clip));
}

void SoundManager::PlayHitEnemy(AudioClipPtr clip) {
    if (!clip) return;
    hitEnemy->clip = std::move(clip);
    if (!hitEnemy->IsPlaying()) hitEnemy->Play();
}

void SoundManager::PlayPunchPlayer() {
    PlayAnyOf(punchClips, *punchPlayer);
}

void SoundManager::PlayLandedSound() {
    // The landing clip may still be that of an earlier surface, or unset before the first step, so
    // it is chosen afresh.
    CheckSurface();
    landedSound->Play(currentLandedClip);
}

void SoundManager::WalkSound(bool isWalking) {
    Footsteps(isWalking, walkSpeed, walkSpeedSound, *walkSound);
}

void SoundManager::SprintSound(bool isSprinting) {
    Footsteps(isSprinting, sprintSpeed, sprintSpeedSound, *sprintSound);
}

void SoundManager::CheckSurface() {
    switch (playerStats->GetCurrentSurfaceType()) {
        case SurfaceType::grass:
            currentStepClips = grassStepClips;
            currentLandedClip = grassLandedClip;
            break;
        case SurfaceType::concrete:
            currentStepClips = concreteStepClips;
            currentLandedClip = concreteLandedClip;
            break;
        // Any surface other than grass and concrete sounds like wood.
        default: currentStepClips = woodStepClips; currentLandedClip = woodLandedClip;
    }
}

// Adds moving time to the caller's timer and plays one step when the interval is reached. Walking
// and sprinting bring their own timers, so neither shifts the other's rhythm. With an interval of
// 0.5 s and frames of 0.2 s, a step comes on every third frame, at 0.6 s, and the surplus 0.1 s is
// dropped.
void SoundManager::Footsteps(bool isMoving, float& timer, float interval, AudioSource& source) {
    if (!isMoving) {
        // Standing still cuts off the step that sounds but keeps the time counted, so the first
        // step afterwards may come sooner.
        if (source.IsPlaying()) source.Stop();
        return;
    }
    timer += Time::Delta();
    if (timer < interval) return;
    timer = 0;
    // Looked up once a step rather than once a frame, so new ground is heard from the next step
    // on.
    CheckSurface();
    PlayAnyOf(currentStepClips, source);
}

}  // namespace ll
