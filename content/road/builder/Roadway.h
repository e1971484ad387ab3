#pragma once

#include "content/kit/Model.h"
#include "content/road/Course.h"

namespace ll::road {

/// The road itself, from `startZ` to the course's end.
struct Roadway {
    Roadway(const Course& course, float startZ, std::uint32_t seed);

    kit::Model surface;  ///< asphalt and shoulders
    kit::Model paint;    ///< markings, patches and cracks, which lie in the surface's plane
    kit::Model solid;    ///< the surface in as few faces as can be
};

}  // namespace ll::road
