/*
 * Flies its object by mouse and keys, a frame at a time. The view is turned before the move, so
 * that the flight follows the new heading.
 */
#include "vehicle/extras/showcase/Velmo_CameraMove.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

namespace ll {

void Velmo_CameraMove::OnStart() {
    Cursor::SetLocked(!showCursor);
    Cursor::SetVisible(showCursor);
}

void Velmo_CameraMove::OnFrame() {
    // The key is read ahead of the check, or else a frozen camera could not be released.
    if (Input::WasPressed(Key::F)) isActive = !isActive;
    if (!isActive) return;
    Look();
    Fly();
}

void Velmo_CameraMove::Look() {
    const float turn = cameraSensitivity * Time::Delta();
    rotationX += Input::Axis("Mouse X") * turn;
    rotationY = Clamp(rotationY + Input::Axis("Mouse Y") * turn, -90, 90);
    // Yaw is about the fixed up axis and pitch about the turned right axis, which keeps the
    // horizon level.
    Owner().SetLocalRotation(AngleAxis(rotationX, kUp) * AngleAxis(rotationY, -kRight));
}

void Velmo_CameraMove::Fly() {
    Object& eye = Owner();
    // The two axes simply add up: both at 1 give about 14.1 m/s at a speed of 10.
    const Vec3 way = eye.Forward() * Input::Axis("Vertical") + eye.Right() * Input::Axis("Horizontal");
    Vec3 velocity = way * (normalMoveSpeed * SpeedFactor());
    if (Input::IsHeld(Key::Q)) velocity += eye.Up() * climbSpeed;
    if (Input::IsHeld(Key::E)) velocity -= eye.Up() * climbSpeed;
    eye.SetPosition(eye.Position() + velocity * Time::Delta());
}

// Shift wins when Control is held too. Climbing is not scaled by this.
float Velmo_CameraMove::SpeedFactor() const {
    if (Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift)) return fastMoveFactor;
    return Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl) ? slowMoveFactor : 1;
}

}  // namespace ll
