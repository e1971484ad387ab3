#pragma once

#include "platform/ui/PointerHandler.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_ShowroomCamera;

/// An area whose drags orbit the driving camera.
class VEXO_UI_Drag : public VEXO_UIComponent, public PointerHandler {
public:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

/// An area whose drags orbit the showroom's camera.
class VEXO_UI_MobileDrag : public VEXO_UIComponent, public PointerHandler {
public:
    Ref<VEXO_ShowroomCamera> showroomCamera;  ///< the scene's first, found at creation

    void OnDrag(const PointerEvent& event) override;
    void OnCreate() override;
};

}  // namespace ll
