#pragma once

#include <span>
#include <vector>

#include "platform/render/detail/View.h"

namespace ll::render {

/// A Light as the shaders take it.
struct Lamp {
    Vec3 place;
    float range = 0;
    /// Its dot product with (direction from the lamp, 1) runs from 0 at the cone's rim to 1 in its core.
    Vec4 cone;
    Vec3 color;
    /// A sphere around all that it reaches.
    Vec3 reachCenter;
    float reachRadius = 0;
    float importance = 0;
};

/// The lights that matter most to this view, at most `limit` of them.
void ChooseLamps(const View& view, int limit, std::vector<Lamp>& lamps);

/// A list of four bits a lamp, each 8 + its index; 0 when no lamp reaches the box.
std::uint32_t LampsReaching(std::span<const Lamp> lamps, const Box& box);

}  // namespace ll::render
