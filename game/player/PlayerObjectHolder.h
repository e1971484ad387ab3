#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ll {

class Camera;
class ObjectsViewManager;
class ObjectView;
class PickableObject;
struct ObjectData;

/// The walker's hands: they show at most one of the carried objects, and announce what comes and goes.
class PlayerObjectHolder : public Component {
public:
    static inline Ref<PlayerObjectHolder> Instance;

    float throwPower = 50;  ///< N s
    Ref<Camera> cam;
    Ref<Object> handsPoint;  ///< has no effect: each kind has its own view

    Event<> OnTakeObject;
    Event<> OnThrowObject;
    Event<> OnReleaseObject;
    Event<> OnDestoryObject;
    /// Raised before the object is in the hands.
    Event<const ObjectData*> InventoryTakenObject;
    /// The held object has left the hands for good.
    Event<const ObjectData*> InventoryRemoveObject;

    /// The shown object; null for empty hands.
    PickableObject* GetPickableObject() const { return pickableObject; }
    ObjectView* GetObjectView(const PickableObject& object) const;

    /// Returns the view to fly to, or null when the inventory is full.
    ObjectView* TakeObject(PickableObject& pickObj);
    /// Shows an object that is already carried.
    ObjectView* SelectObject(PickableObject& object);
    void HideAllObjects();

    /// These three do nothing with empty hands.
    void ThrowObject();
    void ReleaseObject();
    void DestroyObject();

    void OnCreate() override;
    void OnFrame() override;

private:
    void Show(PickableObject& object);
    void LetGo();

    Ref<ObjectsViewManager> objViewManager;
    Ref<PickableObject> pickableObject;
};

/// What the walker holds; null for empty hands, and in a scene without any.
PickableObject* HeldObject();

}  // namespace ll
