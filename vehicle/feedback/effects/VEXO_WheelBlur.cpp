/*
 * Places a flat disc at each wheel of the car and drives its blur from the wheel's RPM.
 * CreateRenderers builds two parallel lists, the discs and their blur levels, and OnLateFrame then
 * advances angle and blur and poses the disc by the same index. Entries with a missing part keep
 * their place in the lists but are skipped.
 */
#include "vehicle/feedback/effects/VEXO_WheelBlur.h"

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

constexpr float kFullBlurRpm = 2000;
/// Of the wheel's true spin.
constexpr float kSpinShare = 0.2f;

bool IsComplete(const VEXO_WheelBlur::Wheel& wheel) {
    return wheel.disc && wheel.blurredWheel && wheel.wheelCollider && wheel.wheelCollider->wheelModel;
}

void ShowBlur(const VEXO_WheelBlur::Wheel& wheel, float intensity) {
    wheel.blurredWheel->OwnMaterial()->SetFloat("_BlurIntensity", intensity);
}

}  // namespace

void VEXO_WheelBlur::CreateRenderers() {
    // Clearing first lets a repeated call replace the discs instead of doubling them. It also
    // means that a call without a car or a template leaves none.
    DestroyRenderers();
    const Template<>& prefab = VEXOSettings().wheelBlur;
    if (!CarController() || !prefab) return;
    for (const Ref<VEXO_WheelCollider>& wheel : CarController()->Owner().GetAllInChildren<VEXO_WheelCollider>()) {
        Object& disc = prefab.InstantiateUnder(Owner());
        MeshRenderer* renderer = disc.GetInChildren<MeshRenderer>();
        if (renderer && targetMaterial) renderer->SetMaterial(targetMaterial);
        wheelBlurRenderers.push_back({.disc = disc, .blurredWheel = renderer, .wheelCollider = wheel});
    }
    // Must match wheelBlurRenderers in length, since OnLateFrame indexes both with one counter.
    blurIntensity.assign(wheelBlurRenderers.size(), 0);
}

void VEXO_WheelBlur::DestroyRenderers() {
    for (Object* child : Owner().Children()) child->Destroy();
    wheelBlurRenderers.clear();
    blurIntensity.clear();
}

void VEXO_WheelBlur::Toggle() {
    for (const Wheel& wheel : wheelBlurRenderers) {
        if (IsComplete(wheel)) PoseDisc(wheel, VEXO_GetBounds::GetBoundsCenter(*wheel.wheelCollider->wheelModel));
    }
}

void VEXO_WheelBlur::Reload() {
    std::ranges::fill(blurIntensity, 0);
    for (Wheel& wheel : wheelBlurRenderers) {
        wheel.wheelRPM = 0;
        if (!IsComplete(wheel)) continue;
        ShowBlur(wheel, 0);
        PoseDisc(wheel, wheel.wheelCollider->wheelModel->Position());
    }
}

void VEXO_WheelBlur::OnLateFrame() {
    for (std::size_t i = 0; i < wheelBlurRenderers.size(); ++i) {
        Wheel& wheel = wheelBlurRenderers[i];
        if (!IsComplete(wheel)) continue;
        const float rpm = wheel.wheelCollider->GetWheelCollider().Rpm();
        // Integrates the speed into an angle. With rotationSpeed at 0.25, PoseDisc shows 0.2 *
        // 0.25, a twentieth of the wheel's real spin.
        wheel.wheelRPM += Time::Delta() * rpm * VEXO_WheelCollider::RPM_TO_DEGREES_MULTIPLIER * kSpinShare;
        // Reversing blurs like driving forward: -1000 RPM aims for 0.5. The target itself has no
        // cap, so 3000 RPM aims for 1.5.
        blurIntensity[i] = Lerp(blurIntensity[i], std::abs(rpm / kFullBlurRpm), Time::Delta() * smoothness);
        ShowBlur(wheel, blurIntensity[i]);
        PoseDisc(wheel, wheel.wheelCollider->wheelModel->Position());
    }
}

void VEXO_WheelBlur::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.WheelBlur.Set(this);
}

void VEXO_WheelBlur::PoseDisc(const Wheel& wheel, const Point& center) {
    if (!CarController()) return;
    const Object& car = CarController()->Owner();
    const Vec3 place = Owner().InverseTransformPoint(center);
    const bool onRight = place.x > 0;
    // Mirrors offset and camber between the sides. With the default offset, a disc at x 0.8 moves
    // to 0.9 and one at -0.8 to -0.9. The whole vector is negated, so y and z parts would flip as
    // well.
    const float side = onRight ? 1 : -1;
    const Quat turned = Euler(wheel.wheelRPM * rotationSpeed, wheel.wheelCollider->GetWheelCollider().steerAngle, 0);
    wheel.disc->SetLocalPosition(place + offset * side);
    // Read from right to left: spin and steer in the car's frame, then the car's rotation, then
    // camber about the car's world forward axis, which is why camber stands leftmost.
    wheel.disc->SetRotation(AngleAxis(wheel.wheelCollider->camber * side, car.Forward()) * car.Rotation() * turned);

    Object& face = wheel.blurredWheel->Owner();
    // The quarter turn about z points the mesh's +Y side to -x, outboard on the left; a half turn
    // about y brings it outboard on the right.
    face.SetLocalRotation(Euler(0, onRight ? 180 : 0, 90));
    face.SetLocalScale(Vec3(scale));
}

}  // namespace ll
