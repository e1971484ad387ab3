/*
 * Moves a car's cabin instruments each frame from its steering angle, engine speed and road speed.
 * Dials and lights are prepared once at start and then set outright from the present reading,
 * while the steering wheel eases towards its target. Without a car, nothing is updated.
 */
#include "vehicle/extras/ui/VEXO_Visual_Dashboard.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/extras/ui/WholeNumber.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll {
namespace {

/// Both enumerations of axes run X, Y, Z.
Vec3 AxisOf(auto axis) {
    const int index = static_cast<int>(axis);
    return index == 0 ? kRight : index == 1 ? kUp : kForward;
}

}  // namespace

void VEXO_Visual_Dashboard::RPMDial::Init() {
    // Show applies its turn on top of this pose, so this has to run before the first reading.
    if (dial) dialOrgRotation = dial->LocalRotation();
}

void VEXO_Visual_Dashboard::RPMDial::Show(float value) const {
    if (!dial) return;
    // Each reading turns the dial afresh from its rest pose, so errors do not add up. At the
    // default multiplier, 3000 rpm gives -150 degrees about the chosen axis.
    dial->SetLocalRotation(dialOrgRotation * AngleAxis(-multiplier * value, AxisOf(rotateAround)));
    if (text) text->SetText(WholeNumber(value));
}

void VEXO_Visual_Dashboard::InteriorLight::Init() const {
    if (lightSource) lightSource->renderMode = renderMode;
}

void VEXO_Visual_Dashboard::InteriorLight::Show(bool on) const {
    if (!lightSource) return;
    if (!lightSource->IsEnabled()) lightSource->SetEnabled(true);
    lightSource->intensity = on ? intensity : 0;
}

void VEXO_Visual_Dashboard::Validate() {
    constexpr float kLeastIntensity = 0.01f;
    for (InteriorLight& light : interiorLights) {
        if (light.intensity < kLeastIntensity) light.intensity = 1;
    }
}

void VEXO_Visual_Dashboard::OnStart() {
    rPMDial.Init();
    speedDial.Init();
    for (const InteriorLight& light : interiorLights) light.Init();
}

void VEXO_Visual_Dashboard::OnFrame() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    if (steeringWheel) TurnSteeringWheel(car->steerAngle);
    rPMDial.Show(car->engineRPM);
    speedDial.Show(car->AbsoluteSpeed());
    if (const VEXO_Lights* lights = car->Lights()) {
        for (const InteriorLight& light : interiorLights) light.Show(lights->lowBeamHeadlights);
    }
}

void VEXO_Visual_Dashboard::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.Dashboard.Set(this);
}

void VEXO_Visual_Dashboard::TurnSteeringWheel(float steerAngle) {
    constexpr float kSmootherGain = 3;
    // Taken once only: a wheel that rests unturned would otherwise keep its first turn as its rest.
    if (!orgSteeringWheelRot) orgSteeringWheelRot = steeringWheel->LocalRotation();
    const Quat turn = AngleAxis(steerAngle * steeringAngleMultiplier, -AxisOf(steeringWheelRotateAround));
    // The share of the remaining way that is covered in this frame: at 60 frames a second with the
    // default smoother, 1/60 * 5 * 3 = 0.25.
    const float share = Time::Delta() * steeringAngleSmoother * kSmootherGain;
    steeringWheel->SetLocalRotation(Slerp(steeringWheel->LocalRotation(), *orgSteeringWheelRot * turn, share));
}

}  // namespace ll
