/*
 * Turns the car's switches into a target intensity for one lamp and eases its Light towards that
 * each frame. The lens glow and the flare are taken from the eased value, so Lighting has to run
 * before them. Damage only sets a flag that forces the target to 0, which lets a broken lamp fade
 * out like one switched off.
 */
#include "vehicle/feedback/lights/VEXO_Light.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/feedback/lights/FlareBrightness.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll {
namespace {

// With the default smoothness of 0.5 the rate is 50 a second, so a frame of 0.01 s covers half of
// the remaining gap.
constexpr float kSmoothnessScale = 100;
constexpr float kStrengthPerImpulse = 20;
/// What a brake lamp shows when it stands in for a tail lamp.
constexpr float kStandInTailIntensity = 0.3f;
constexpr float kCameraSearchInterval = 1;  // s

}  // namespace

void VEXO_EmissiveRenderer::Glow(float lightIntensity) {
    MeshRenderer* renderer = emissiveRenderer;
    // A lens without a renderer, or with an index past its materials, is skipped, so a lamp may
    // leave its main lens unset.
    if (!renderer || emissiveMaterialIndex < 0 || emissiveMaterialIndex >= renderer->MaterialCount()) return;
    if (!emissiveMaterial) emissiveMaterial = renderer->OwnMaterial(emissiveMaterialIndex);
    emissiveMaterial->EnableKeyword(shaderKeywordEmissionEnable);
    emissiveMaterial->SetColor(shaderKeywordEmissionColor,
                               emissiveColor.Shaded(lightIntensity).WithAlpha(emissiveColor.a * lightIntensity));
}

Light* VEXO_Light::LightSource() {
    // Looked up again on each call while null, so a light added to the object later is still
    // found.
    if (!lightSource) lightSource = Owner().Get<Light>();
    return lightSource;
}

Color VEXO_Light::GetLightColor() {
    return LightSource() ? lightSource->color : kWhite;
}

void VEXO_Light::SetLightColor(const Color& color) {
    if (LightSource()) lightSource->color = color;
}

void VEXO_Light::FindMainCamera() {
    mainCam = Camera::Main();
}

void VEXO_Light::OnCollision(float impulse) {
    if (!IsEnabled() || broken) return;
    // An impulse of 3.25 takes 65 off a strength of 100 and leaves 35, which just breaks a lamp
    // with the default breakPoint.
    strength = std::max(0.0f, strength - kStrengthPerImpulse * impulse);
    broken = strength <= breakPoint;
}

void VEXO_Light::OnRepair() {
    if (!IsEnabled()) return;
    broken = false;
    strength = orgStrength;
}

void VEXO_Light::Reload() {
    if (LightSource()) lightSource->intensity = 0;
    finalFlareBrightness = 0;
}

void VEXO_Light::OnStart() {
    if (useLensFlares) lensFlare_SRP = Owner().Get<LensFlare>();
    // Has to be read before damage lowers it, as OnRepair restores this value.
    orgStrength = strength;
    if (!overrideRenderMode) TakeRenderModeFromSettings();
    FindMainCamera();
    // Repeated because the main camera can change or appear late; until one is found the flare is
    // not updated.
    CallEvery(kCameraSearchInterval, kCameraSearchInterval, [this] { FindMainCamera(); });
}

void VEXO_Light::OnFrame() {
    Light* light = LightSource();
    if (!light) return;
    const VEXO_Lights* switches = CarController() ? CarController()->Lights() : nullptr;
    // Without switches the lamp fades to 0, while its lenses and render mode stay as they were.
    Lighting(switches ? TargetIntensity(*switches) : 0);
    if (switches) {
        Glow(light->intensity);
        for (VEXO_EmissiveRenderer& lens : additionalEmissiveRenderers) lens.Glow(light->intensity);
        light->renderMode = lightRendererMode;
    }
    LensFlare_SRP();
}

void VEXO_Light::TakeSlot(VEXO_CarController& car) {
    // Registering also raises tailLightFound, which decides whether brake lamps stand in for tail
    // lamps.
    if (VEXO_Lights* switches = car.Lights()) switches->RegisterLight(*this);
}

void VEXO_Light::TakeRenderModeFromSettings() {
    const auto take = [this](bool asVertexLight) {
        lightRendererMode = asVertexLight ? LightRenderMode::Vertex : LightRenderMode::Pixel;
    };
    const VEXO_Settings& settings = VEXOSettings();
    switch (lightType) {
        case LightType::Headlight_LowBeam: return take(settings.useHeadLightsAsVertexLights);
        // No setting covers high beams, so they keep the lightRendererMode they were given.
        case LightType::Headlight_HighBeam: return;
        case LightType::Brakelight:
        case LightType::Taillight: return take(settings.useBrakeLightsAsVertexLights);
        case LightType::Reverselight: return take(settings.useReverseLightsAsVertexLights);
        case LightType::IndicatorLeftLight:
        case LightType::IndicatorRightLight: return take(settings.useIndicatorLightsAsVertexLights);
    }
}

float VEXO_Light::TargetIntensity(const VEXO_Lights& switches) const {
    const auto litIf = [this](bool on) { return on ? intensity : 0; };
    const bool lowBeam = switches.lowBeamHeadlights;
    switch (lightType) {
        case LightType::Headlight_LowBeam:
        case LightType::Taillight: return litIf(lowBeam);
        case LightType::Headlight_HighBeam:
            return litIf(switches.highBeamHeadlights && (lowBeam || !switches.highBeamWithLowBeamOnly));
        case LightType::Brakelight:
            if (switches.brakeLights) return intensity;
            return lowBeam && !switches.tailLightFound ? kStandInTailIntensity : 0;
        case LightType::Reverselight: return litIf(switches.reverseLights);
        case LightType::IndicatorLeftLight:
            // The blink phase comes from the car's shared timer, which keeps its indicators in
            // step.
            return litIf((switches.indicatorsLeft || switches.indicatorsAll) && switches.IsInLitHalfOfBlink());
        case LightType::IndicatorRightLight:
            return litIf((switches.indicatorsRight || switches.indicatorsAll) && switches.IsInLitHalfOfBlink());
    }
    return 0;
}

void VEXO_Light::Lighting(float target) {
    // Dereferenced unchecked here and in LensFlare_SRP: OnFrame calls both only after LightSource
    // has returned a light.
    float& current = lightSource->intensity;
    current = Lerp(current, broken ? 0 : target, Time::Delta() * smoothness * kSmoothnessScale);
}

void VEXO_Light::LensFlare_SRP() {
    if (!useLensFlares || !lensFlare_SRP || !mainCam) return;
    finalFlareBrightness = FlareBrightness(flareBrightness, Owner(), mainCam->Owner());
    lensFlare_SRP->attenuationByLightShape = false;
    // Scaling by the current intensity makes the flare fade with the lamp: on the axis, 1.5 at
    // half intensity gives 0.75.
    lensFlare_SRP->intensity = finalFlareBrightness * lightSource->intensity;
}

}  // namespace ll
