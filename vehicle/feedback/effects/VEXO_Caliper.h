#pragma once

#include "platform/core/Object.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_WheelCollider;

/// Keeps a brake caliper at its wheel: it springs, steers and leans with it, but does not spin. Place it as if the
/// wheel hung half its suspension's travel below the wheel collider.
class VEXO_Caliper : public VEXO_GenericComponent {
public:
    Ref<VEXO_WheelCollider> wheelCollider;
    Ref<Object> newPivot;
    Quat defLocalRotation;

    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace ll
