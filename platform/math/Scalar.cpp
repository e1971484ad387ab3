/*
 * Supplies the scalar helpers that need more than a line: comparison, wrapping, damping and noise.
 * Angles go through Repeat to DeltaAngle, which lets SmoothDampAngle hand SmoothDamp a target on
 * the short way round.
 */
#include "platform/math/Scalar.h"

#include <cstdint>
#include <limits>

namespace ll {

namespace {

/// The slope that the lattice corner (cellX, cellY) gives to a point at this offset from it.
float CornerGradient(int cellX, int cellY, float dx, float dy) {
    auto hash = static_cast<std::uint32_t>(cellX) * 0x9e3779b1u ^ static_cast<std::uint32_t>(cellY) * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash ^= hash >> 13;
    // Two hash bits choose one of four diagonal slopes, so a corner gives the same slope to each
    // cell that shares it.
    return (hash & 1 ? dx : -dx) + (hash & 2 ? dy : -dy);
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so without the lower bound 0 would not equal 0.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    // Floor wraps negatives upwards: -30 in 360 gives 330. The clamp catches rounding past either
    // end.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 0 to 270 it becomes -90.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float gap = current - target;
    const float travel = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * travel) * decay;
    const float next = target + (gap + travel) * decay;
    // Still on the starting side of the target. Otherwise the step has reached or crossed it, so
    // it lands there and drops the velocity.
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    // A plain cast would round -0.5 to cell 0; floor gives cell -1 and an offset of 0.5.
    const int cellX = static_cast<int>(std::floor(x));
    const int cellY = static_cast<int>(std::floor(y));
    const float dx = x - static_cast<float>(cellX);
    const float dy = y - static_cast<float>(cellY);
    const auto row = [&](int up) {
        const float rowY = dy - static_cast<float>(up);
        return Lerp(CornerGradient(cellX, cellY + up, dx, rowY), CornerGradient(cellX + 1, cellY + up, dx - 1, rowY),
                    Fade(dx));
    };
    return 0.5f + 0.5f * Lerp(row(0), row(1), Fade(dy));
}

}  // namespace ll
