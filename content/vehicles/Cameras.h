#pragma once

#include "platform/core/Template.h"

namespace ll {

class VEXO_Camera;

/// Put it in a scene after the vehicle registry and before the player's car, which it then follows.
Template<VEXO_Camera> DrivingCamera();

// A scene with a driving camera holds these two as well.
Template<> FixedCameraMount();
Template<> CinematicCameraMount();

Template<> HoodCameraMount();
Template<> WheelCameraMount();
/// Gives a car's add-on registry the two mounts, at places in the car's own space.
void AddCameraMounts(Object& addons, const Vec3& hood, const Vec3& wheel);

}  // namespace ll
