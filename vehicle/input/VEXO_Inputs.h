#pragma once

#include "platform/math/Vector.h"

namespace ll {

/// What a driver asks for. Whoever makes a record fills it; readers share it. Nothing clamps the values.
struct VEXO_Inputs {
    float throttleInput = 0;   ///< 0..1
    float brakeInput = 0;      ///< 0..1
    float steerInput = 0;      ///< -1..1, negative to the left
    float handbrakeInput = 0;  ///< 0..1
    float clutchInput = 0;     ///< 0..1, 1 is disengaged
    float nosInput = 0;        ///< 0..1
    Vec2 mouseInput;           ///< the pointer's or the stick's motion, for the camera's orbit

    void Clear() { *this = {}; }
};

}  // namespace ll
