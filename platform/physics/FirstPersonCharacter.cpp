#include "platform/physics/FirstPersonCharacter.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace ll {

namespace {

/// A jump still counts this long after walking off an edge, s.
constexpr float kJumpGrace = 0.12f;
/// A shorter time in the air is a stumble, not a fall that ends in a landing, s.
constexpr float kShortestFall = 0.15f;
constexpr float kMaxFallSpeed = 55;  // m/s
/// Less than this counts as standing still, m/s.
constexpr float kStandstill = 0.02f;
/// How fast the eye catches up, a second.
constexpr float kEyeRate = 14;
/// After a stall the character makes no longer move than this in one frame, s.
constexpr float kLongestFrame = 0.1f;

}  // namespace

void FirstPersonCharacter::StopJumping() {
    jumpPressed = false;
    jumpSpent = false;
}

void FirstPersonCharacter::AddYawInput(float degrees) {
    Owner().SetRotation(Yaw(degrees) * Owner().Rotation());
}

void FirstPersonCharacter::AddEyePitchInput(float degrees) {
    SetEyePitch(eyePitch + degrees);
}

void FirstPersonCharacter::SetEyePitch(float degrees) {
    eyePitch = Clamp(degrees, look.minPitchAngle, look.maxPitchAngle);
    if (eye) eye->SetLocalRotation(Euler(-eyePitch, 0, 0));
}

void FirstPersonCharacter::OnCreate() {
    Object& object = Owner();
    if (!object.Get<RigidBody>()) object.Add<RigidBody>();
    object.Require<RigidBody>().SetKinematic(true);
    controller = object.Get<CharacterController>();
    if (!controller) controller = object.Add<CharacterController>();
    controller->SetRadius(radius);
    SetCapsuleHeight(standingHeight);
    eyeHeight = standingHeight - eyeBelowTop;
    PlaceEye(0);
}

void FirstPersonCharacter::OnFrame() {
    HandleInput();
    const float delta = std::min(Time::Delta(), kLongestFrame);
    if (delta <= 0) return;
    UpdateCrouch();
    Accelerate(delta);
    TryJump(delta);
    Advance(delta);
    Turn(delta);
    PlaceEye(delta);
}

void FirstPersonCharacter::OnDisable() {
    velocity = movementDirection = {};
    airTime = 0;
}

void FirstPersonCharacter::UpdateCrouch() {
    if (crouchWanted == crouching) return;
    if (!crouchWanted && !controller->HasHeadroom(standingHeight - crouchedHeight)) return;
    crouching = crouchWanted;
    SetCapsuleHeight(crouching ? crouchedHeight : standingHeight);
}

void FirstPersonCharacter::SetCapsuleHeight(float height) {
    controller->SetHeight(height).SetCenter(kUp * (height / 2));
}

void FirstPersonCharacter::Accelerate(float delta) {
    const float topSpeed = crouching ? crouchSpeed : IsSprinting() ? sprintSpeed : walkSpeed;
    const Vec3 wanted = ClampLength(Flat(movementDirection), 1) * topSpeed;
    const Vec3 level = MoveTowards(Flat(velocity), wanted, acceleration * (grounded ? 1 : airControl) * delta);
    velocity = {level.x, velocity.y, level.z};
}

void FirstPersonCharacter::TryJump(float delta) {
    airTime = grounded ? 0 : airTime + delta;
    const bool hasFooting = airTime <= kJumpGrace && velocity.y <= 0;
    if (!jumpPressed || jumpSpent || !hasFooting || crouching) return;
    jumpSpent = true;
    velocity.y = jumpSpeed;
    Jumped.Raise();
}

void FirstPersonCharacter::Advance(float delta) {
    const float fall = kGravity.y * gravityScale * delta;
    const Point start = Owner().Position();
    const RigidBody* carrier = controller->Ground() ? controller->Ground()->AttachedBody() : nullptr;
    Vec3 carried = carrier ? Flat(carrier->PointVelocity(start)) : Vec3{};
    if (Length(carried) < kStandstill) carried = {};
    controller->Move((velocity + carried + kUp * (fall / 2)) * delta);

    const Vec3 moved = Owner().Position() - start;
    const bool wasGrounded = std::exchange(grounded, controller->IsGrounded());
    if (grounded && wasGrounded) eyeHeight -= moved.y;

    // Walls take speed away; being pushed out of one adds none.
    Vec3 level = ClampLength(Flat(moved) / delta - carried, Length(Flat(velocity)));
    if (Length(level) < kStandstill) level = {};
    const float rise = grounded || controller->HitCeiling() ? 0 : std::max(velocity.y + fall, -kMaxFallSpeed);
    velocity = {level.x, rise, level.z};
    if (grounded && airTime >= kShortestFall) Landed.Raise();
}

void FirstPersonCharacter::Turn(float delta) {
    const Vec3 heading = Flat(movementDirection);
    if (rotationMode == RotationMode::None || heading == Vec3{}) return;
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), rotationRate * delta));
}

void FirstPersonCharacter::PlaceEye(float delta) {
    if (!eye) return;
    // The eye may trail below its place, but never above the head, where it would look through a low roof.
    const float wanted = controller->Height() - eyeBelowTop;
    eyeHeight = Clamp(Lerp(eyeHeight, wanted, 1 - std::exp(-kEyeRate * delta)), crouchedHeight / 2, standingHeight);
    const Vec3 place = eye->LocalPosition();
    if (std::abs(place.y - eyeHeight) > 1e-4f) eye->SetLocalPosition({place.x, eyeHeight, place.z});
}

}  // namespace ll
