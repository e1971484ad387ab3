#pragma once

#include "tests/playtest/Report.h"

namespace ll {

struct HandlingOptions {
    std::uint64_t seed = 1;
};

/// Drives the saloon and the camper over the proving ground with a gamepad and measures how they park, pull, stop and
/// keep their line. The camper's own figures begin with "camper_".
Report RunHandling(const HandlingOptions& options);

}  // namespace ll
