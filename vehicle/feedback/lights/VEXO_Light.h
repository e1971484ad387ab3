#pragma once

#include <string>
#include <vector>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class Camera;
class MeshRenderer;
class VEXO_Lights;

enum class LightType {
    Headlight_LowBeam = 0,
    Headlight_HighBeam = 1,
    Brakelight = 2,
    Taillight = 3,
    Reverselight = 4,
    IndicatorLeftLight = 5,
    IndicatorRightLight = 6,
};

/// A mesh that glows with a lamp.
struct VEXO_EmissiveRenderer {
    Ref<MeshRenderer> emissiveRenderer;
    int emissiveMaterialIndex = 0;
    std::shared_ptr<Material> emissiveMaterial;  ///< the renderer's own copy, taken on first use
    Color emissiveColor = kWhite;                ///< at a light intensity of 1
    std::string shaderKeywordEmissionEnable = "_EMISSION";
    std::string shaderKeywordEmissionColor = "_EmissionColor";

    void Glow(float lightIntensity);
};

/// One lamp of a car. It follows its car's switches with the Light on its object, the glow of its lens and a flare,
/// and goes dark when it is broken. The fields it inherits describe the main lens.
class VEXO_Light : public VEXO_Component, public VEXO_EmissiveRenderer {
public:
    LightType lightType = LightType::Headlight_LowBeam;
    LightRenderMode lightRendererMode = LightRenderMode::Auto;
    bool overrideRenderMode = false;  ///< keep `lightRendererMode` whatever the settings say
    float intensity = 1;              ///< when fully lit
    float smoothness = 0.5f;          ///< how fast it brightens and dims, in hundreds a second
    std::vector<VEXO_EmissiveRenderer> additionalEmissiveRenderers;

    bool useLensFlares = true;
    Ref<LensFlare> lensFlare_SRP;
    float flareBrightness = 1.5f;
    float finalFlareBrightness = 0;

    float strength = 100;
    int breakPoint = 35;      ///< it breaks at or below this strength
    float orgStrength = 100;  ///< what a repair restores
    bool broken = false;

    Ref<Camera> mainCam;

    /// Null when the lamp's object has no light.
    Light* LightSource();
    /// White without a light.
    Color GetLightColor();
    void SetLightColor(const Color& color);
    void FindMainCamera();

    void OnCollision(float impulse);
    void OnRepair();

    void Reload() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    bool NeedsCar() const override { return false; }

    void TakeRenderModeFromSettings();
    float TargetIntensity(const VEXO_Lights& switches) const;
    void Lighting(float target);
    void LensFlare_SRP();

    Ref<Light> lightSource;
};

}  // namespace ll
