/*
 * Leans chosen parts of a car by hanging them under one child object, the tilt root, and turning
 * that child as the car's body rotates. At the start the targets move under the root, their
 * colliders are rebuilt on other children of this object, and the layers are set last so that they
 * reach the copies too. Each frame the angular velocity gives a target angle, which is clamped,
 * smoothed and applied as the root's local rotation.
 */
#include "vehicle/feedback/effects/VEXO_BodyTilt.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/TypeName.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/feedback/damage/VEXO_DetachablePart.h"

namespace ll {
namespace {

// Degrees of lean for each radian a second of turning, before the multipliers.
constexpr float kPitchGain = 3.5f;
constexpr float kRollGain = 0.75f;

/// Null for a kind that cannot be copied.
Collider* AddSameShape(const Collider& source, Object& destination) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&source)) {
        return &destination.Add<BoxCollider>().SetCenter(box->Center()).SetSize(box->Size());
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&source)) {
        return &destination.Add<SphereCollider>().SetCenter(sphere->Center()).SetRadius(sphere->Radius());
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&source)) {
        CapsuleCollider& copy = destination.Add<CapsuleCollider>().SetCenter(capsule->Center());
        return &copy.SetRadius(capsule->Radius()).SetHeight(capsule->Height()).SetDirection(capsule->Direction());
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&source)) {
        return &destination.Add<MeshCollider>().SetSharedMesh(mesh->SharedMesh()).SetConvex(mesh->IsConvex());
    }
    return nullptr;
}

template <class Part>
void SetLayerOfParts(const Object& root, const std::string& layerName) {
    // An empty name leaves the layers as they are.
    if (layerName.empty()) return;
    for (Part* part : root.GetAllInChildren<Part>(Inactive::Include)) part->Owner().SetLayer(Layer::Named(layerName));
}

}  // namespace

Object& VEXO_BodyTilt::TiltRoot() {
    if (!tiltRootInstance) tiltRootInstance = Owner().AddChild("TiltRoot");
    return *tiltRootInstance;
}

void VEXO_BodyTilt::TransferCollidersFromTiltTargets() {
    for (Object* target : tiltTargets) {
        // The container is a child of this object and not of the tilt root, so the copies do not
        // turn with the lean.
        if (target) TransferCollidersRecursively(*target, Owner().AddChild(target->Name() + "_Colliders"));
    }
}

void VEXO_BodyTilt::TransferCollidersRecursively(Object& source, Object& container) {
    for (Collider* collider : source.GetAllInChildren<Collider>(Inactive::Include)) {
        TransferSingleCollider(*collider, container);
    }
}

void VEXO_BodyTilt::TransferSingleCollider(Collider& collider, Object& container) {
    const Object& source = collider.Owner();
    Object& copy = container.AddChild(source.Name() + "_Collider");
    copy.SetPose(source.Position(), source.Rotation());
    copy.SetLocalScale(source.Scale());
    DuplicateCollider(collider, copy);
    // The copy reads the collider's shape, so it has to be made first. A collider of a kind that
    // cannot be copied is destroyed all the same, and its new object stays without one.
    collider.Destroy();
}

void VEXO_BodyTilt::DuplicateCollider(const Collider& source, Object& destination) {
    if (Collider* copy = AddSameShape(source, destination)) {
        copy->SetTrigger(source.IsTrigger()).SetMaterial(source.GetMaterial());
        return;
    }
    Log::Warning("[CarTilt] Unsupported collider type '{}' on '{}'. It will be destroyed.", TypeName(typeid(source)),
                 source.Owner().Name());
}

void VEXO_BodyTilt::SetLayers() {
    const VEXO_Settings& settings = VEXOSettings();
    // The layer for the whole car comes first, since the two calls below then override it for the
    // wheels and the detachable parts.
    if (!settings.VEXOLayer.empty()) Owner().SetLayerWithChildren(Layer::Named(settings.VEXOLayer));
    SetLayerOfParts<VEXO_WheelCollider>(Owner(), settings.VEXOWheelColliderLayer);
    SetLayerOfParts<VEXO_DetachablePart>(Owner(), settings.VEXODetachablePartLayer);
}

void VEXO_BodyTilt::OnStart() {
    for (Object* target : tiltTargets) {
        if (target) target->SetParent(&TiltRoot());
    }
    TransferCollidersFromTiltTargets();
    SetLayers();
}

void VEXO_BodyTilt::OnFrame() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    const RigidBody& body = *car->Rigid();
    const Vec3 turning = Owner().InverseTransformDirection(body.AngularVelocity());
    // In reverse the same yaw goes with a sideways pull from the other side, so the roll changes
    // sign.
    const float direction = Sign(Dot(body.Velocity(), car->Owner().Forward()));
    // With the default multipliers, pitching at 0.1 rad/s gives 0.1 * 5 * 3.5 = 1.75 degrees,
    // inside the limit of 3.5, and yawing at 1 rad/s gives 1 * 5 * 0.75 = 3.75 degrees of roll,
    // inside 7.
    const Vec3 target{Clamp(turning.x * forwardTiltMultiplier * kPitchGain, -maxTiltAngle / 2, maxTiltAngle / 2), 0,
                      Clamp(turning.y * sidewaysTiltMultiplier * kRollGain * direction, -maxTiltAngle, maxTiltAngle)};
    // At a speed of 5, a frame of 0.02 s closes a tenth of the gap. Without the separate case, a
    // speed of 0 would close none of it and the body would never lean.
    currentTiltEuler = tiltSmoothSpeed > 0 ? Lerp(currentTiltEuler, target, Time::Delta() * tiltSmoothSpeed) : target;
    TiltRoot().SetLocalRotation(Euler(currentTiltEuler));
}

void VEXO_BodyTilt::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.BodyTilt.Set(this);
}

}  // namespace ll
