#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

/// Sways the menu's camera slowly about the place where it started.
class MenuCameraMovement : public Component {
public:
    float amplitude = 0.1f;  ///< largest offset, m
    float speed = 1;         ///< phase a second
    bool moveX = true;
    bool moveY = true;
    bool useNoise = false;  ///< wander instead of circling
    float noiseScale = 1;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Each axis in -1..1.
    Vec2 Sway() const;

    std::optional<Point> originalPosition;
    float timeCounter = 0;
};

}  // namespace ll
