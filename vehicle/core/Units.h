#pragma once

#include "platform/math/Scalar.h"

namespace ll {

/// Kilometres an hour in one metre a second.
inline constexpr float kMpsToKmh = 3.6f;

/// The speed, in km/h, of the rim of a wheel of this radius (m) that turns at `rpm`.
constexpr float RimSpeed(float radius, float rpm) {
    constexpr float kMetresPerMinuteToKmh = 0.06f;
    return radius * kTwoPi * rpm * kMetresPerMinuteToKmh;
}

/// 0 when there is nothing to divide by.
constexpr float QuotientOrZero(float dividend, float divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

}  // namespace ll
