#pragma once

#include "content/kit/Model.h"
#include "content/road/builder/PiecePlan.h"

namespace ll::road {

/// A furnished house, centred on the origin with its porch along +Z. It is made once and outlives every piece.
struct HouseDesign {
    /// The floor's height above the ground, m.
    static constexpr float kFloor = 0.3f;

    Color paint;
    Vec3 size;  ///< of the walls
    /// The slab and the weeds along the foot of the walls, the same on every plot; `BurntDown` adds what the fire left.
    kit::Model ruin;
    kit::Model ruinSolid;
    /// Each block of wall that stands on the floor, in its wall's own space.
    std::vector<std::pair<Bounds, Mark>> wallFeet;
    /// Where the chimney stands beside the house, and how high it reaches.
    Vec3 chimneyFoot;
    float chimneyTop = 0;
    kit::Model solid;
    SharedMesh outside;
    SharedMesh inside;
    /// Coarser copies of both, which cast the house's shadows.
    SharedMesh outsideShadow;
    SharedMesh insideShadow;
    SharedMesh panes;
    /// Lamplight behind the curtains and in the porch's lantern: what tells a house that stands from the road.
    SharedMesh lamps;
    std::shared_ptr<const CollisionMesh> collision;
    std::vector<Fitting> fittings;
    std::vector<Vec3> lootPoints;
    std::optional<Mark> firstAid;
};

/// All that shows of a house on a plot where none stands, and all of it hidden within the house where one does. The
/// fire leaves each plot's walls and chimney standing to heights of their own, so that no two ruins of a design match.
struct Ruin {
    kit::Model looks;
    kit::Model solid;
};
Ruin BurntDown(const HouseDesign& design, std::uint32_t seed);

/// Switched off, until the road picks it and fills it. Only then does its letterbox stand at the kerb.
Fitting LootedHouse(const HouseDesign& design, const Mark& mark, const Mark& letterbox);
Fitting StandingHouse(const HouseDesign& design, const Mark& mark);

namespace houses {

/// One room, 7.5 by 6 m.
const HouseDesign& BrownCabin();
const HouseDesign& RedCabin();
/// A kitchen and a bedroom, 9.5 by 6.5 m.
const HouseDesign& TealCottage();
const HouseDesign& YellowCottage();
/// Three rooms, 12 by 6.5 m.
const HouseDesign& WhiteRanch();
const HouseDesign& BlueRanch();

}  // namespace houses
}  // namespace ll::road
