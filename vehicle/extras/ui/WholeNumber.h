#pragma once

#include <cmath>
#include <string>

namespace ll {

/// A reading as the instruments print it: rounded, and never "-0".
inline std::string WholeNumber(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace ll
