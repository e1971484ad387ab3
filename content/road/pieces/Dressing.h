#pragma once

#include "content/kit/Shapes.h"
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Signs.h"
#include "content/models/scenery/Wrecks.h"
#include "content/road/builder/Flora.h"
#include "content/road/builder/PieceBuilder.h"
#include "content/road/houses/HouseDesign.h"

/// Arrangements that several pieces use.
namespace ll::road {

/// The heading of what looks at the oncoming driver.
inline constexpr float kOncoming = 180;
/// The heading of what stands on this side and looks at the road.
inline float TowardsRoad(float side) {
    return side < 0 ? 90.0f : -90.0f;
}

/// The level ground that a homestead needs.
Clearing Plot(const Spot& home);
/// A house with its garden fence, its clutter and a patrol way round it.
void AddHomestead(PieceBuilder& piece, const HouseDesign& design, const Spot& spot);
/// The same garden round a house that always stands, with a canister inside: the first one a new driver passes.
void AddKeptHomestead(PieceBuilder& piece, const HouseDesign& design, const Spot& spot);

/// Trees that the car can hit, from the verge up to where the far ones take over.
void ScatterTrees(PieceBuilder& piece, const flora::Kinds& kinds, int count, float cover = 0.5f);
/// Woods on the far hills, and a stand on the ridge at the piece's end.
void ScatterWoods(PieceBuilder& piece, const flora::Kinds& kinds, int count, float cover = 0.45f);
/// Bushes, boulders and flowers; 1 is the usual amount.
void ScatterScrub(PieceBuilder& piece, float amount = 1);

/// How the slopes up to a piece's passes are dressed, so that no two joins look alike.
enum class PassLook {
    Rocky,   ///< outcrops and boulders, trees here and there
    Wooded,  ///< trees close to the road, undergrowth, few rocks
    Open,    ///< scrub and a lone stand of trees on each crest
    Felled,  ///< stumps and stacked logs where a wood was cut
};

/// Outcrops and trees on the slopes at both ends, and on the hills.
void DressPasses(PieceBuilder& piece, const flora::Kinds& trees, PassLook look);

/// Knockable cones in a line.
void AddCones(PieceBuilder& piece, const Spot& from, const Spot& to, int count);
void AddBarrel(PieceBuilder& piece, const Spot& spot, const Color& paint);
void AddCampfire(PieceBuilder& piece, const Spot& spot);
/// Stripes of bare earth along the road, centred on the spot; the size is {across, along}.
void AddFurrows(PieceBuilder& piece, const Spot& spot, const Vec2& size, const Color& color);

/// 1 at the middle of an ellipse on the ground, fading to 0 at its rim; the radii are {across, along}.
float Within(const Spot& spot, const Spot& middle, const Vec2& radii);

}  // namespace ll::road
