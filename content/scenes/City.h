#pragma once

#include "content/kit/Groundwork.h"
#include "platform/core/Scenes.h"

/// A small town that four scenes share. A ring road runs round it and a cross street along x = 0 parts the middle:
/// the filling station and the depot lie to its west, and the breaker's yard to its east. Places are {x, z}.
namespace ll::city {

using kit::Area;

/// Of the ring's centre line.
inline const Vec2 kRingHalfSize{112, 66};
inline constexpr float kRingCornerRadius = 36;
inline constexpr float kRoadWidth = 15;

inline const Area kCrossStreet{{-6, -58.5f}, {6, 58.5f}};
inline const Area kForecourt{{-58, -58.5f}, {-6, -22}};
inline const Area kDepot{{-72, 6}, {-6, 46}};
inline const Area kBreakersYard{{6, -40}, {80, 40}};
/// As far as a car can get.
inline const Area kBoundary{{-152, -106}, {152, 106}};

// The middles of the stations. Cars pass through the first two along X and through the others along Z.
inline const Vec2 kPumps{-24, -44};
inline const Vec2 kWorkshop{-46, -30};
inline const Vec2 kSpeedZone{0, 24};
inline const Vec2 kTeleporter{-58, 36};
inline const Vec2 kSpikeStrip{18, 12};
inline const Vec2 kHammer{35, 12};
inline const Vec2 kPress{53, 12};
inline const Vec2 kShredder{68, 12};
/// Where the teleporter sets a car down, heading east on the high street.
inline const Vec2 kArrival{-66, -69.5f};
/// What lies in the AI drivers' way.
inline const Vec2 kRoadworks{30, 67};
inline const Vec2 kBreakdown{10, -67};

/// The ground and all that stands on it, without a car or a camera.
Object& AddTown(SceneBuilder& scene);

/// "demo-city", "demo-city-ai", "demo-damage" and "demo-transport".
void InstallScenes();

}  // namespace ll::city
