#pragma once

#include <functional>

#include "content/kit/Palette.h"
#include "content/models/scenery/Fences.h"
#include "content/road/Course.h"

namespace ll::road {

/// One side of the road.
struct Verge {
    /// How far the fence stands from the centre line. It gives way round clearings and closes in at the passes.
    Keys widths = {{0, 22}};
    models::FenceStyle fence = models::FenceStyle::Wire;
    float plain = 6;        ///< m of level ground between the fence and the hills
    float hillHeight = 22;  ///< m above the road, about
    float hillRun = 70;     ///< m that the hills take to get there
};

/// Level ground at the road's height. Nothing is scattered on it.
struct Clearing {
    Spot spot;
    float radius = 10;
    bool fencedIn = true;  ///< the fence goes round it, so that one can walk there
};

/// The lie of one piece's land.
struct Landscape {
    std::uint32_t seed = 1;
    float length = 460;  ///< m, a whole number of rows
    /// The centre line's x. It must be back near 0 by the spawn trigger, and at 0 by the end.
    Keys bends;
    /// The road's height above the valley's floor; 0 on the slopes from and to the passes.
    Keys rises;
    /// The yard's: the land lies level with the pass at its end, and the road begins at this z.
    std::optional<float> roadStart;

    Verge left;
    Verge right;
    std::vector<Clearing> clearings;
    /// From and to which z a bridge's own sides stand in for the fences.
    Vec2 bridge;
    /// From and to which z both fences are a wall of scrap iron.
    Vec2 walled;

    bool isSandy = false;  ///< under the tyres, and bare of most grass
    Color grass = palette::kGrass;
    Color patches = palette::kGrassOlive;
    Color rock = palette::kRock;
    /// Change the ground's height above the road, and its colour.
    std::function<float(const Spot&, float height)> sculpt;
    std::function<Color(const Spot&, const Color&)> tint;
};

}  // namespace ll::road
