/*
 * Keeps the walker's health and money, reports them to the HUD, and turns movement into footstep
 * sounds. OnFrame derives the movement flags first and then passes them to SoundManager.
 * TakeDamage starts the death routine once health runs out, and that routine takes the controls
 * away, swaps the cameras, closes the eyes and finally stops time. Money lives in SavedData;
 * playerMoney is only a copy of the last value shown.
 */
#include "game/player/PlayerStats.h"

#include <limits>

#include "game/player/CameraMovement.h"
#include "game/road/WayDistanceManager.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/CloseEyePanel.h"
#include "game/shell/SavedData.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/FirstPersonCharacter.h"

namespace ll {

namespace {

constexpr int kStartHealth = 80;
// Keeps the touch axes alive at the lowest setting: a saved sensitivity of 0 still gives a scale
// of 0.1.
constexpr float kSensitivityOffset = 0.1f;
constexpr float kHitShakeSeconds = 0.2f;
constexpr float kHitShakeStrength = 0.3f;
constexpr float kDeathStageSeconds = 3;

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two ints cannot overflow, and only then clamped. Adding
    // 5 to 2147483647 gives 2147483647 rather than undefined behaviour.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

int AddSavedMoney(int amount) {
    SavedData::SetMoney(SaturatingSum(SavedData::Money(), amount));
    return SavedData::Money();
}

void PlayerStats::OnCreate() {
    // The last death left the game paused.
    Time::SetScale(1);
    Instance = this;
}

void PlayerStats::OnStart() {
    controller->Landed.Add(this, &PlayerStats::PlayerLanded);
    controller->Jumped.Add(this, &PlayerStats::PlayerJump);
    SetControlSensivity();
    stepSurface = Owner().Get<PlayerStepSurface>();
    // Replaces the initial 100, so with the default maximum the walker starts with room for 20
    // points of healing.
    currentPlayerHealth = kStartHealth;
    ShowHealth();
    if (ControllerChanger::Instance) ControllerChanger::Instance->ActivePlayerControls(true);
}

void PlayerStats::SetControlSensivity() {
    if (!touchRig) return;
    const float scale = SavedData::ControlSensitivity() + kSensitivityOffset;
    touchRig->SetAxisScale("Horizontal", scale);
    touchRig->SetAxisScale("Vertical", scale);
}

void PlayerStats::OnFrame() {
    CheckPlayerMovement();
    PlayerSound();
    if (Input::WasPressed(Key::N)) {
        SavedData::DeleteMoney();
        ShowMoney(0);
    }
}

void PlayerStats::CheckPlayerMovement() {
    playerMove = controller->IsWalking() && controller->Speed() > 0;
    playerCrouch = playerMove && controller->IsCrouching();
    playerSprint = playerMove && controller->IsSprinting();
    // Walking is what remains: crouched movement sets neither this nor, by itself, playerSprint,
    // so it makes no footstep sound here.
    playerWalk = playerMove && !playerCrouch && !playerSprint;
}

void PlayerStats::PlayerSound() const {
    if (!SoundManager::Instance) return;
    // Called with false as well, so that SoundManager also learns when walking has ended.
    SoundManager::Instance->WalkSound(playerWalk);
    SoundManager::Instance->SprintSound(playerSprint);
}

void PlayerStats::PlayerJump() {
    if (SoundManager::Instance) SoundManager::Instance->PlayJumpSound();
}

void PlayerStats::PlayerLanded() {
    if (SoundManager::Instance) SoundManager::Instance->PlayLandedSound();
}

SurfaceType PlayerStats::GetCurrentSurfaceType() const {
    return stepSurface ? stepSurface->GetSurfaceType() : SurfaceType::wood;
}

void PlayerStats::TakeDamage(int damage, std::optional<Point> from) {
    // A blow without an origin overwrites the earlier one with an empty value, so this describes
    // the latest blow only.
    lastBlowFrom = from;
    currentPlayerHealth -= damage;
    // Health of 30 and a blow of 50 would leave -20; it is set to 0 before the HUD is updated.
    if (currentPlayerHealth <= 0) {
        currentPlayerHealth = 0;
        PlayerDead();
    }
    if (CameraMovement::Instance) CameraMovement::Instance->ShakeCamera(kHitShakeSeconds, kHitShakeStrength);
    if (SoundManager::Instance) SoundManager::Instance->PlayPunchPlayer();
    ShowHealth();
}

void PlayerStats::HealPlayer(int amount) {
    // The saturating sum lets a caller pass a huge amount for a full heal: it stops at the top of
    // int and is then cut to maxPlayerHealth.
    currentPlayerHealth = std::min(SaturatingSum(currentPlayerHealth, amount), maxPlayerHealth);
    ShowHealth();
}

void PlayerStats::AddMoney(int amount) {
    ShowMoney(AddSavedMoney(amount));
}

void PlayerStats::ShowHealth() const {
    if (!CharacterCanvas::Instance) return;
    CharacterCanvas::Instance->UpdatePlayerHealth(static_cast<float>(currentPlayerHealth),
                                                  static_cast<float>(maxPlayerHealth));
}

void PlayerStats::ShowMoney(int money) {
    playerMoney = money;
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->UpdatePlayerMoney(money);
}

void PlayerStats::PlayerDead() {
    Log::Info("Player is Dead");
    Run(PlayerDeathPracess());
}

// Runs in stages: controls and camera at once, the closing eyes after 3 s, the distance and the
// pause after 6 s.
Routine PlayerStats::PlayerDeathPracess() {
    if (ControllerChanger::Instance) ControllerChanger::Instance->ActivePlayerControls(false);
    CameraMovementForDeath();

    co_await Seconds(kDeathStageSeconds);
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveCloseEyePanel(true);

    co_await Seconds(kDeathStageSeconds);
    const int distance = WayDistanceManager::Instance ? WayDistanceManager::Instance->WayDistance() : 0;
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->closeEyePanel->ShowDistanceText(distance);
    // Stays in force until a PlayerStats is created again and resets the scale in OnCreate.
    Time::SetScale(0);
}

void PlayerStats::CameraMovementForDeath() {
    playerCam->SetActive(false);
    deathCam->SetActive(true);
    // Both tweens share one duration and easing, so the camera reaches its place and its angle
    // together.
    Tween::Move(*deathCam, camDeathPos->Position(), camMoveSpeed, {.ease = Ease::InOutQuad});
    Tween::Rotate(*deathCam, camDeathPos->Rotation(), camMoveSpeed, {.ease = Ease::InOutQuad});
}

}  // namespace ll
