#pragma once

#include "content/kit/Model.h"
#include "content/scenes/ProvingGround.h"

namespace ll {
class TerrainData;
}

/// What the proving ground is made of. All but the terrain is in world space.
namespace ll::proving {

/// From the paddock to where the rough country's own track has risen out of the meadow.
inline const Area kCountryLane{{-5.5f, -72}, {5.5f, -50}};
inline const Area kAsphaltAreas[] = {kPaddock, kStraight, kSkidPad, kSlopeYard, kCountryLane};
/// The grass under and around everything else.
inline const Area kMeadow{{-2000, -1100}, {2000, 7400}};
inline constexpr float kMeadowLevel = -0.04f;
/// As far as a car can get. The meadow reaches on into the fog.
inline const Area kBoundary{{-1250, -540}, {1250, 6700}};
/// About kCrashWall.
inline const Bounds kCrashWallBounds{{-7, 0, 0}, {7, 2.4f, 1.6f}};

kit::Model Ground();
kit::Model Markings();
kit::Model Ramps();

Vec3 RoughCountryCorner();
/// The height of the ground at a place {x, z} of the meadow or the rough country.
float GroundHeight(const Vec2& place);
/// False on the rough country's track and in its sand.
bool IsGrassy(const Vec2& place);
std::shared_ptr<const TerrainData> RoughCountry();
kit::Model LooksOf(const TerrainData& terrain);
Color GrassColor(const Vec2& place);

struct Scenery {
    kit::Model looks;
    kit::Model solids;
};
Scenery MakeScenery();

}  // namespace ll::proving
