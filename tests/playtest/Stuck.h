#pragma once

#include "tests/playtest/Report.h"

namespace ll {

struct StuckOptions {
    std::uint64_t seed = 1;
    std::string piece;   ///< only the piece of this name; all when empty
    float spacing = 40;  ///< m along the road between the places that the walker and the van set out from
    int angles = 8;      ///< headings off the road, half of them to each side
    std::string input = "keyboard";
    std::string shots;  ///< where pictures of each place that the walker is held go; none when empty
};

/// On every piece, walks the walker off the road at many angles, jumping and crouching, and drives the van off it,
/// then tries to bring each back to the road: the walker on foot, the van by driving and by "Back to road". It fails
/// when either cannot get back, or ends up beyond the fences, or when something solid stands where nothing is drawn.
Report RunStuck(const StuckOptions& options);

}  // namespace ll
