#pragma once

#include "tests/playtest/Report.h"

namespace ll {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::string scene = "game";
    double minutes = 1;  ///< of game time
};

/// Plays a scene with random keys, pointers, touches, devices, pauses and frame times. Even seeds use the phone
/// layout. It fails on a number that is not finite, on a player outside the world, and of course on a crash.
Report RunMonkey(const MonkeyOptions& options);

}  // namespace ll
