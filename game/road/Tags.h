#pragma once

#include "platform/physics/Physics.h"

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
/// Trees' crowns, which keep the chase camera out of the leaves and meet nothing else.
inline constexpr const char* kFoliage = "Foliage";
/// Trees' lowest boughs: they stop a van's body and nothing else.
inline constexpr const char* kBranches = "Branches";
/// Knocked props that the car has shaken off: it passes through them.
inline constexpr const char* kDebris = "Debris";

/// What a glance or a shot meets: all that rays see by default but the trees' crowns and boughs and the walls that
/// only stop the walker.
inline LayerMask Seen() {
    return kDefaultRaycastLayers.Without(Layer::Named(kFoliage))
        .Without(Layer::Named(kBranches))
        .Without(Layer::Named(kOnlyPlayer));
}
}  // namespace layers

}  // namespace ll
