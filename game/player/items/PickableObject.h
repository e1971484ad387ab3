#pragma once

#include <vector>

#include "game/player/items/ObjectData.h"
#include "platform/core/Component.h"
#include "platform/core/Layer.h"
#include "platform/math/Vector.h"

namespace ll {

class AudioSource;
class BoxCollider;
class ObjectView;
class RigidBody;

/// Something the walker can point at and take. It needs a collider on its own object.
class ObjectForInteract : public Component {
public:
    const ObjectData* objectData = nullptr;
    bool interactable = true;
    bool isHighLight = true;  ///< outlined while pointed at

    const ObjectData* GetObjectData() const { return objectData; }
    bool Interactable() const { return interactable; }
    bool IsHighLight() const { return isHighLight; }

    virtual void Interact();
    void Activate() { interactable = true; }
    void Deactivate() { interactable = false; }
};

/// Something that can be carried: a rigid body with box colliders.
class PickableObject : public ObjectForInteract {
public:
    bool isUsable = false;       ///< has a use of its own
    float pickAnimTime = 0.15f;  ///< s of flight to the hands
    Ref<Object> lyingMarker;     ///< if set, hidden while the object is carried
    /// What passes through it while it is kinematic, when it would otherwise stop a car like a post.
    LayerMask passedWhileFrozen;

    /// The view that carries it; null while it lies in the world.
    ObjectView* View() const { return objectView; }
    AudioSource* Audio();

    void Interact() override;
    virtual void Take();
    virtual void Release();
    /// The force is an impulse. The object sounds when it lands.
    virtual void Throw(const Vec3& force);
    virtual void UseObject() {}
    /// Takes it out of its view and destroys it. Its slot is left to the caller.
    void Consume();
    void IsKinematic(bool flag);

    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine PickupAnimRoutine();
    void SetCarried(bool isCarried);

    Ref<ObjectView> objectView;
    Ref<AudioSource> audio;
    Ref<RigidBody> rb;
    std::vector<Ref<BoxCollider>> boxColliders;
    Layer lyingLayer;
    bool isWaitingCollision = false;
};

}  // namespace ll
