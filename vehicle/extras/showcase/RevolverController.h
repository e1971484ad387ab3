#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Turns a revolver on show, and its cylinder one chamber at a time.
class RevolverController : public Component {
public:
    float revRotSpeed = 0;  ///< degrees a second
    Ref<Object> cylTr;      ///< the cylinder, which turns about its own Y; required
    bool rotatingRev = false;
    bool rotatingCyl = false;
    float endAngle = 60;  ///< where the cylinder stops next: a multiple of 60 up to 360

    void FlipRevState() { rotatingRev = !rotatingRev; }
    /// One frame's worth of the cylinder's turn. Once called, it is called in every frame until the turn ends.
    void RotateCyl();

    void OnFrame() override;
};

}  // namespace ll
