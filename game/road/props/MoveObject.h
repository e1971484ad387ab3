#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

/// Slides a prop to and fro, or across once, about the place in the world where it was enabled.
class MoveObject : public Component {
public:
    Vec3 targetPosition;  ///< half the stroke, m
    float duration = 1;   ///< s a leg
    bool isLoop = true;
    float delayAtFinishPosition = 1;  ///< s

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Movement();
    Routine Leg(Point from, Point to);

    bool isMoving = false;
    JobId movement{};
};

/// Spins a prop.
class RotateObject : public Component {
public:
    Vec3 rotationVector;  ///< degrees a second about its own axes

    void RotateObj();

    void OnFrame() override { RotateObj(); }
};

}  // namespace ll
