#pragma once

#include "platform/math/Vector.h"

/// Every piece meets the next on a pass with the same cross-section.
namespace ll::road {

inline constexpr float kValleyDepth = 10;   ///< m below the passes
inline constexpr float kSlopeLength = 128;  ///< m from a pass to the valley's floor
inline constexpr float kRunOut = 92;        ///< m from the spawn trigger to the piece's end
inline constexpr float kPassHalfWidth = 8;  ///< m from the centre line to the guardrail
/// From this z on the fog hides a new piece, and it may rise as high as it likes.
inline constexpr float kFogHides = 420;

/// The road's height at this distance from the nearest pass.
float SlopeHeight(float distance);
/// The height of the ridge at a pass, this far to the right of the road.
float RidgeHeight(float side);
/// The height below which a place on a piece cannot be seen from the spawn trigger of the piece before it.
float HiddenBelow(float x, float z);

}  // namespace ll::road
