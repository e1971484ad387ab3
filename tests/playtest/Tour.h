#pragma once

#include "tests/playtest/Report.h"

namespace ll {

struct TourOptions {
    std::uint64_t seed = 1;
    std::string directory;
    std::string size = "1280x720";
};

/// Writes a picture of every scene, road piece, panel and camera mode, the panels in both layouts. Unlike the robot it
/// sets the stage by hand. It fails on a blank picture, a button out of reach and a logged error.
Report RunTour(const TourOptions& options);

}  // namespace ll
