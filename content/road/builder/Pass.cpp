/*
 * Gives the road's height on the slopes and the ridge's height at a pass, and works out from both
 * how high a place on the next piece may reach before it shows over the ridge.
 */
#include "content/road/builder/Pass.h"

#include "content/road/Course.h"
#include "platform/math/Curve.h"

namespace ll::road {

float SlopeHeight(float distance) {
    static const Keys slope = {{0, 0}, {kSlopeLength, -kValleyDepth}};
    return Waved(slope, distance);
}

float RidgeHeight(float side) {
    static const Curve ridge = Curve::Linear({{-200, 17},
                                              {-150, 21},
                                              {-104, 16},
                                              {-64, 13},
                                              {-38, 9.5f},
                                              {-20, 5},
                                              {-9, 0},
                                              {9, 0},
                                              {20, 5.5f},
                                              {38, 10.5f},
                                              {64, 15},
                                              {104, 17},
                                              {150, 15},
                                              {200, 18}});
    return ridge.Evaluate(side);
}

float HiddenBelow(float x, float z) {
    // Where the driving camera may be at the moment when the van's nose meets the trigger.
    constexpr float kBehind = kRunOut + 12, kAboveRoad = 4.5f, kAside = 9;
    const float eyeY = SlopeHeight(kBehind) + kAboveRoad;
    // The share of the sight line, from the eye to the place, that lies before the pass. At z =
    // 104 it is 104 / 208 = 0.5, so a ridge 3 m above the eye hides what is up to 6 m above it.
    const float toRidge = kBehind / (kBehind + z);
    const auto from = [&](float eyeX) { return eyeY + (RidgeHeight(Lerp(eyeX, x, toRidge)) - eyeY) / toRidge; };
    // The lowest of the three counts, so that the place is hidden from each of these eyes.
    return std::min({from(-kAside), from(0), from(kAside)});
}

}  // namespace ll::road
