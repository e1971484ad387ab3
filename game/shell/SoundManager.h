#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace ll {

class AudioSource;
class PlayerStats;

/// The game's own sounds. Each has a source to itself, so it restarts itself but never cuts off another.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<PlayerStats> playerStats;
    float walkSpeedSound = 0.5f;     ///< between two steps, s
    float sprintSpeedSound = 0.32f;  ///< between two steps, s

    AudioClips grassStepClips;
    AudioClips woodStepClips;
    AudioClips concreteStepClips;
    AudioClipPtr grassLandedClip;
    AudioClipPtr woodLandedClip;
    AudioClipPtr concreteLandedClip;
    AudioClips punchClips;

    Ref<AudioSource> buttonClick;
    Ref<AudioSource> walkSound;
    Ref<AudioSource> sprintSound;
    Ref<AudioSource> fillFuel;
    Ref<AudioSource> jumpSound;
    Ref<AudioSource> landedSound;
    Ref<AudioSource> openCarDoorSound;
    Ref<AudioSource> closeCarDoorSound;
    Ref<AudioSource> throwSound;
    Ref<AudioSource> grabSound;
    Ref<AudioSource> moneySound;
    Ref<AudioSource> missionStart;
    Ref<AudioSource> missionFinish;
    Ref<AudioSource> drawerOpen;
    Ref<AudioSource> drawerClose;
    Ref<AudioSource> shelfOpen;
    Ref<AudioSource> shelfClose;
    Ref<AudioSource> uniqueSoundOpen;
    Ref<AudioSource> uniqueSoundClose;
    Ref<AudioSource> weaponShot;
    Ref<AudioSource> weaponReload;
    Ref<AudioSource> hitEnemy;
    Ref<AudioSource> punchPlayer;

    void PlayButtonClickSound();
    void PlayFillFuelSound();
    void PlayJumpSound();
    void PlayOpenCarDoorSound();
    void PlayCloseCarDoorSound();
    void PlayThrowSound();
    void PlayGrabSound();
    void PlayMoneySound();
    void PlayDrawerOpen();
    void PlayDrawerClose();
    void PlayShelfOpen();
    void PlayShelfClose();
    void PlayMissionStart();
    void PlayMissionFinish();

    void PlayUniqueSoundOpen(AudioClipPtr clip);
    void PlayUniqueSoundClose(AudioClipPtr clip);
    /// These three ignore a null clip. A hit does not restart one that still sounds.
    void PlayWeaponShot(AudioClipPtr clip);
    void PlayWeaponReload(AudioClipPtr clip);
    void PlayHitEnemy(AudioClipPtr clip);

    void PlayPunchPlayer();
    void PlayLandedSound();
    /// To be called every frame.
    void WalkSound(bool isWalking);
    void SprintSound(bool isSprinting);
    /// Chooses the step and landing clips for the ground under the player.
    void CheckSurface();

    void OnCreate() override { Instance = this; }

private:
    void Footsteps(bool isMoving, float& timer, float interval, AudioSource& source);

    AudioClips currentStepClips;
    AudioClipPtr currentLandedClip;
    float walkSpeed = 0;    ///< walked since the last step, s
    float sprintSpeed = 0;  ///< sprinted since the last step, s
};

}  // namespace ll
