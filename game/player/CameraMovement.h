#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Shakes the walker's camera, on whose object it sits.
class CameraMovement : public Component {
public:
    static inline Ref<CameraMovement> Instance;

    /// Seconds and metres.
    void ShakeCamera(float duration, float strength);

    void OnCreate() override;
};

}  // namespace ll
