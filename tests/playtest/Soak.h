#pragma once

#include "tests/playtest/Report.h"

namespace ll {

struct SoakOptions {
    std::uint64_t seed = 1;
    double km = 100;
};

/// The robot drives the game's road, from past the story's end and with its tank kept full. Memory is judged from
/// 10 km on, and speed only by a run of 50 km or more.
Report RunSoak(const SoakOptions& options);

}  // namespace ll
