#pragma once

#include <optional>

#include "game/player/StepSurface.h"
#include "platform/math/Vector.h"

namespace ll {

class FirstPersonCharacter;
class TouchRig;

/// Adds to the saved money, which stops at the ends of its range, and returns the new sum.
int AddSavedMoney(int amount);

/// The walker's health, money, footsteps and death.
class PlayerStats : public Component {
public:
    static inline Ref<PlayerStats> Instance;

    Ref<FirstPersonCharacter> controller;
    Ref<TouchRig> touchRig;  ///< takes the saved sensitivity
    int maxPlayerHealth = 100;
    Ref<Object> playerCam;
    Ref<Object> deathCam;
    Ref<Object> camDeathPos;  ///< where the death camera sinks to
    float camMoveSpeed = 1;   ///< s that it takes

    int PlayerHealth() const { return currentPlayerHealth; }
    /// The saved money as of the last AddMoney.
    int PlayerMoney() const { return playerMoney; }
    SurfaceType GetCurrentSurfaceType() const;

    /// `from` is where the blow came from, when it came from somewhere.
    void TakeDamage(int damage, std::optional<Point> from = std::nullopt);
    const std::optional<Point>& LastBlowFrom() const { return lastBlowFrom; }
    void HealPlayer(int amount);
    void AddMoney(int amount);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SetControlSensivity();
    void CheckPlayerMovement();
    void PlayerSound() const;
    void PlayerJump();
    void PlayerLanded();
    void PlayerDead();
    Routine PlayerDeathPracess();
    void CameraMovementForDeath();
    void ShowHealth() const;
    void ShowMoney(int money);

    Ref<PlayerStepSurface> stepSurface;
    bool playerMove = false;
    bool playerWalk = false;
    bool playerCrouch = false;
    bool playerSprint = false;
    int currentPlayerHealth = 100;
    int playerMoney = 0;
    std::optional<Point> lastBlowFrom;
};

}  // namespace ll
