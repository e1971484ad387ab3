#pragma once

#include "platform/core/Event.h"
#include "platform/physics/CharacterController.h"

namespace ll {

/// Whether the character turns by itself; with None only yaw input turns it.
enum class RotationMode { None, OrientToMovement };

/// The look's settings, for whoever turns devices into yaw and pitch input.
struct CharacterLook {
    float mouseHorizontalSensitivity = 1;  ///< degrees for one unit of input
    float mouseVerticalSensitivity = 1;
    bool invertLook = false;
    float minPitchAngle = -85;  ///< looking down, degrees
    float maxPitchAngle = 85;   ///< looking up, degrees
};

/// A person on foot, seen through their own eyes. The object's origin is at the feet. When created it gives the object
/// a CharacterController and a kinematic RigidBody, unless it has them. A subclass steers it from HandleInput.
class FirstPersonCharacter : public Component {
public:
    Ref<Object> eye;  ///< a child that carries the camera; the character sets its height and pitch
    CharacterLook look;
    RotationMode rotationMode = RotationMode::OrientToMovement;
    float rotationRate = 540;  ///< degrees a second

    float radius = 0.3f;           ///< m
    float standingHeight = 1.75f;  ///< m
    float crouchedHeight = 1.15f;  ///< m
    float eyeBelowTop = 0.13f;     ///< m
    float walkSpeed = 3.6f;        ///< m/s
    float sprintSpeed = 6.2f;      ///< m/s
    float crouchSpeed = 1.8f;      ///< m/s
    float acceleration = 30;       ///< m/s^2, also when stopping
    float airControl = 0.25f;      ///< share of the acceleration left in the air
    float jumpSpeed = 4.6f;        ///< m/s
    float gravityScale = 1.35f;

    Event<> Jumped;
    Event<> Landed;

    /// In world space; it holds until changed. Its length, up to 1, is the share of full speed.
    void SetMovementDirection(const Vec3& direction) { movementDirection = direction; }
    /// The jump button is down. One press gives one jump, however long it is held.
    void Jump() { jumpPressed = true; }
    void StopJumping();
    void Crouch() { crouchWanted = true; }
    /// Stands up as soon as there is room.
    void StopCrouching() { crouchWanted = false; }
    void Sprint() { sprintWanted = true; }
    void StopSprinting() { sprintWanted = false; }
    /// Degrees; positive turns right.
    void AddYawInput(float degrees);
    /// Degrees; positive looks up.
    void AddEyePitchInput(float degrees);
    float EyePitch() const { return eyePitch; }
    void SetEyePitch(float degrees);

    const Vec3& Velocity() const { return velocity; }
    /// In m/s; exactly 0 when standing still.
    float Speed() const { return Length(velocity); }
    bool IsGrounded() const { return grounded; }
    /// In walking mode, as opposed to falling or being disabled; true when standing still too.
    bool IsWalking() const { return grounded && !IsDisabled(); }
    bool IsCrouching() const { return crouching; }
    bool IsSprinting() const { return sprintWanted && !crouching; }
    bool IsDisabled() const { return !IsActiveAndEnabled(); }

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// Runs each frame before the character moves.
    virtual void HandleInput() {}

private:
    void UpdateCrouch();
    void SetCapsuleHeight(float height);
    void Accelerate(float delta);
    void TryJump(float delta);
    void Advance(float delta);
    void Turn(float delta);
    void PlaceEye(float delta);

    Ref<CharacterController> controller;
    Vec3 movementDirection;
    Vec3 velocity;
    float eyePitch = 0;
    float eyeHeight = 0;  ///< trails steps and crouching, so that the view glides
    float airTime = 0;    ///< s since the feet left the ground
    bool grounded = false;
    bool jumpPressed = false;
    bool jumpSpent = false;
    bool crouchWanted = false;
    bool crouching = false;
    bool sprintWanted = false;
};

}  // namespace ll
