#pragma once

#include "game/player/Highlight.h"
#include "platform/core/Layer.h"

namespace ll {

class Camera;
class ObjectForInteract;

/// Finds the object to take in the middle of the view and offers it on the take button and on key E.
class PlayerInteract : public Component {
public:
    static inline Ref<PlayerInteract> Instance;

    Ref<Camera> cam;
    LayerMask interactableMask;  ///< what the ray can meet
    float rayDistance = 2.5f;    ///< m
    float aimSlack = 0.15f;      ///< m by which the ray may pass a thing and still find it

    Camera* Cam() const { return cam; }
    ObjectForInteract* PointedObject() const { return pointedObject; }

    /// The take button's handler.
    void Interact();
    void HighlightObject(ObjectForInteract& intObject);
    void ResetHighlightObject();
    Object* Raycast() const;

    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void OnDisable() override { ResetHighlightObject(); }

private:
    Ref<ObjectForInteract> pointedObject;
    Highlight highlight;
};

}  // namespace ll
