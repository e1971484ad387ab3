#pragma once

namespace ll {

/// The tags by which the game's triggers tell what has entered them.
namespace tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kCar = "Car";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kCrashable = "Crashable";
}  // namespace tags

/// The names of the game's layers.
namespace layers {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
/// Hides the walker from enemies.
inline constexpr const char* kViewObstacles = "ViewObstacles";
/// Stops the walker and nothing else.
inline constexpr const char* kOnlyPlayer = "OnlyPlayer";
/// Knocked props that the car has shaken off: it passes through them.
inline constexpr const char* kDebris = "Debris";
}  // namespace layers

}  // namespace ll
