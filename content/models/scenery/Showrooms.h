#pragma once

#include "content/kit/Model.h"

namespace ll::models {

/// A place that is lit for show, in the parts that take different materials.
struct Showplace {
    kit::Model floor;  ///< lies flat on y = 0
    kit::Model matt;
    kit::Model glowing;
    kit::Model solids;  ///< what a car or a walker runs into
};

inline constexpr float kShowroomRadius = 11.5f;
/// A round hall with a display spot in the middle, and a door at each end of Z.
Showplace Showroom();
/// A drive-through bay along Z, with its sign facing -Z.
Showplace FittingBay();

inline constexpr float kCourtRadius = 13;
inline constexpr float kPlinthHeight = 1.05f;
inline const Vec3 kPlinthPlace{4.5f, 0, 3};
/// A round, paved court inside a low wall, with a plinth and the country around it.
Showplace Court();

}  // namespace ll::models
