/*
 * Fixes the camper's measures in one coordinate system: widths run out from the middle, heights up
 * from the ground, and places along z from the nose at 2.68 back to the tail at -2.95, so forwards
 * is positive.
 */
#pragma once

#include "content/models/cars/Coachwork.h"

/// The measures that the camper's outside, inside and colliders share, in metres.
namespace ll::models::camper {

inline constexpr float kHalfWidth = 1.1f;
inline constexpr float kInner = 1.04f;
inline constexpr float kCabHalfWidth = 1.02f;
inline constexpr float kWheelRadius = 0.39f;
inline constexpr float kWheelbase = 3.5f;

inline constexpr float kFloor = 0.6f;
inline constexpr float kBelt = 1.42f;
inline constexpr float kCabRoof = 2.14f;
inline constexpr float kLintel = 2.55f;
inline constexpr float kRoof = 2.74f;

inline constexpr float kNose = 2.68f;
inline constexpr float kScreenFoot = 1.95f;
inline constexpr float kCabRoofFront = 1.55f;
inline constexpr float kCabRear = 0.55f;
inline constexpr float kDoorFront = 0.35f;
inline constexpr float kDoorRear = -0.65f;
inline constexpr float kTail = -2.95f;

inline const Vec3 kDriverSeat{-0.5f, 1.08f, 0.92f};
inline const Vec3 kInstruments{-0.5f, 1.42f, 1.63f};
inline const Vec3 kRadio{0.08f, 1.5f, 1.66f};
inline const Vec3 kTableTop{-0.68f, 1.32f, -0.5f};
// Hung from kRoof, so that it follows the roof: 2.74 - 0.1 puts it at y 2.64.
inline const Vec3 kCeilingLamp{0, kRoof - 0.1f, -0.7f};

kit::Model Interior();
/// Around what Interior holds.
std::vector<BodyBox> FurnitureBoxes();

}  // namespace ll::models::camper
