#pragma once

#include "platform/core/Object.h"
#include "platform/math/Bounds.h"

namespace ll {

/// The fence for a root object that no collider stops, such as a flying camera.
class KeepInBounds : public Component {
public:
    Bounds bounds;

    void OnLateFrame() override {
        Owner().SetLocalPosition(glm::clamp(Owner().LocalPosition(), bounds.min, bounds.max));
    }
};

}  // namespace ll
