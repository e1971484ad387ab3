/*
 * Forwards drags on a UI area to a camera: one handler looks up the active player camera at each
 * event, the other keeps the showroom camera it found at creation.
 */
#include "vehicle/extras/ui/VEXO_UI_Drag.h"

#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {

void VEXO_UI_Drag::OnDrag(const PointerEvent& event) {
    VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera;
    if (!camera) return;
    camera->OnDrag(event);
    camera->orbitHolding = true;
}

void VEXO_UI_Drag::OnEndDrag(const PointerEvent& /*event*/) {
    if (VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera) camera->orbitHolding = false;
}

void VEXO_UI_MobileDrag::OnDrag(const PointerEvent& event) {
    if (showroomCamera) showroomCamera->OnDrag(event);
}

void VEXO_UI_MobileDrag::OnCreate() {
    // Inactive objects are searched too, so a showroom camera that is switched off at this moment
    // is still found.
    showroomCamera = FindInScene<VEXO_ShowroomCamera>(Inactive::Include);
}

}  // namespace ll
