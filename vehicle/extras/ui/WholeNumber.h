#pragma once

#include <cmath>
#include <string>

#include <fmt/core.h>

namespace ll {

/// A reading as the instruments print it: rounded, and never "-0".
inline std::string WholeNumber(float value) {
    return fmt::format("{:.0f}", std::round(value) + 0.0f);
}

}  // namespace ll
