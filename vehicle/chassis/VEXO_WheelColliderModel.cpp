// The visible wheel of a VEXO_WheelCollider.

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {

// The pivot stands at the centre of the model's renderer bounds and takes the wheel object's
// rotation, so a mesh whose own origin is off still spins about its middle. With no renderers to
// measure, the model's position serves.
void VEXO_WheelCollider::PutModelOnPivot() {
    Object& model = *wheelModel;
    const WorldBounds looks = RendererBounds(model);
    Object& pivot = Object::Create("Pivot_" + model.Name());
    pivot.SetParent(model.Parent(), Keep::LocalPose);
    pivot.SetPose(looks.IsEmpty() ? model.Position() : looks.Center(), Owner().Rotation());
    model.SetParent(&pivot);
    wheelModel = pivot;
}

void VEXO_WheelCollider::PlaceModel() {
    const WheelCollider& wheel = GetWheelCollider();
    // A turn a minute is 6 degrees a second: 100 rpm over a 0.02 s frame adds 12 degrees. Wrapping
    // at 360 keeps the angle small, so its precision does not fade on a long drive.
    wheelRotation = Repeat(wheelRotation + WheelRPM() * RPM_TO_DEGREES_MULTIPLIER * Time::Delta(), 360);

    Quat turn = Euler(wheelRotation, wheel.steerAngle, 0);
    // Multiplied from the left, the tilt comes after spin and steering and so does not turn with
    // the wheel. Side() mirrors it between left and right.
    if (camber != 0) turn = AngleAxis(camber * Side(), kForward) * turn;
    if (caster != 0) turn = AngleAxis(caster * Side(), kRight) * turn;
    wheelModel->SetPose(wheel.WorldPose().position - Owner().Right() * (offset * Side()), Owner().Rotation() * turn);
}

void VEXO_WheelCollider::ThrowOffModel() {
    Object& loose = CloneVisuals(*wheelModel);
    loose.SetPose(wheelModel->Position(), wheelModel->Rotation());
    loose.SetActive(true);
    loose.Add<RigidBody>();

    const MeshRenderer* biggest = VEXO_GetBounds::GetBiggestMesh(loose);
    // Without a mesh the loose wheel keeps its body but gets no collider.
    if (!biggest) return;
    Object& solid = loose.AddChild("MeshCollider");
    solid.SetPose(VEXO_GetBounds::GetBoundsCenter(loose), biggest->Owner().Rotation());
    solid.SetLayer(Layer::Named(VEXOSettings().VEXODetachablePartLayer));
    const Mesh& mesh = *biggest->GetMesh();
    solid.Add<MeshCollider>().SetConvex(true).SetSharedMesh(CollisionMesh::Make({mesh.positions, mesh.indices}));
}

}  // namespace ll
