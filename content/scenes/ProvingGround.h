#pragma once

#include "content/kit/Groundwork.h"
#include "platform/core/Scenes.h"

/// A disused test track. From the paddock at the origin a straight runs along +Z onto a dry lake. The skid pad lies to
/// the left of the paddock, the slopes to its right, and rough country behind it.
namespace ll::proving {

using kit::Area;

inline const Area kPaddock{{-60, -50}, {60, 50}};
inline const Area kStraight{{-10, 50}, {10, 1250}};
/// As hard as asphalt, and wide enough for a full turn at any speed.
inline const Area kLake{{-1200, 1250}, {1200, 6650}};
inline const Area kSkidPad{{-180, -60}, {-60, 60}};
inline const Area kSlopeYard{{60, -50}, {124, 80}};
inline const Area kRoughCountry{{-128, -316}, {128, -60}};

/// A ramp that climbs along +Z to a level top and comes down again.
struct Slope {
    float x;
    float grade;
};
inline constexpr Slope kSlopes[] = {{76, 0.08f}, {92, 0.15f}, {108, 0.3f}};
inline constexpr float kSlopeFoot = -20;  ///< z
inline constexpr float kSlopeRun = 24;    ///< m along Z for each of the three stretches
inline constexpr float kSlopeWidth = 10;

/// The middle of the foot of a concrete wall that faces -Z, with the paddock as its run-up.
inline const Vec3 kCrashWall{34, 0, 46};

/// The ground and all that stands on it, without a car or a camera.
void AddGrounds(SceneBuilder& scene);

/// "proving-ground", in the saloon.
SceneDefinition SaloonScene();
/// "proving-ground-camper".
SceneDefinition CamperScene();

}  // namespace ll::proving
