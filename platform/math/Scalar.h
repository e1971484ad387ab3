#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ll {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2 * kPi;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp, defined for a reversed range too: the lower limit is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float Square(float value) {
    return value * value;
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Every Lerp clamps t to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The S-curve 3t^2 - 2t^3 of t clamped to 0..1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return (gap < 0 ? -gap : gap) <= maxStep ? target : current + Sign(gap) * maxStep;
}

/// Equal but for rounding.
bool Approximately(float a, float b);

/// The nearest whole number; halves go to the even one.
int RoundToInt(float value);

/// Wraps value into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in -180..180 degrees.
float DeltaAngle(float from, float to);

/// A critically damped spring that nears target in about smoothTime seconds and never overshoots it.
/// The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Smooth two-dimensional gradient noise in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace ll
