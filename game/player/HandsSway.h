#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

class FirstPersonCharacter;

/// Keeps the hands alive: they swing with the steps and trail behind a turn of the head.
class HandsSway : public Component {
public:
    Ref<FirstPersonCharacter> walker;
    float swing = 0.003f;       ///< m for each m/s of walking
    float stride = 3.6f;        ///< m walked in one swing to and fro
    float trail = 0.012f;       ///< s by which they lag a turn
    float largestTrail = 3.5f;  ///< degrees

    void OnLateFrame() override;

private:
    float phase = 0;
    float pace = 0;  ///< the speed, smoothed, m/s
    Vec2 lag;        ///< degrees
};

}  // namespace ll
