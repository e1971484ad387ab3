#pragma once

#include "platform/math/RandomSource.h"

namespace ll {

/// The world's one seeded source: `Random().Range(0, 100)`.
RandomSource& Random();

}  // namespace ll
