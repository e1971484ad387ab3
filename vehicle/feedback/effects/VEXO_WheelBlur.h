#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class MeshRenderer;
class VEXO_WheelCollider;

/// Lays a smeared disc over each wheel and fades it in with the wheel's speed. The discs come from the vehicle
/// settings' template, whose mesh faces its own +Y.
class VEXO_WheelBlur : public VEXO_Addon {
public:
    struct Wheel {
        Ref<Object> disc;  ///< the template's root
        Ref<MeshRenderer> blurredWheel;
        Ref<VEXO_WheelCollider> wheelCollider;
        float wheelRPM = 0;  ///< despite its name, the angle turned so far, degrees
    };

    std::vector<Wheel> wheelBlurRenderers;
    std::vector<float> blurIntensity;  ///< of each wheel; 1 at 2,000 RPM
    SharedMaterial targetMaterial;     ///< in place of the template's, when set
    Vec3 offset{0.1f, 0, 0};           ///< m outboard
    float scale = 0.06f;
    float rotationSpeed = 0.25f;
    float smoothness = 20;  ///< 1/s

    void CreateRenderers();
    void DestroyRenderers();
    /// Poses the discs at the middle of each wheel model's bounds instead of its pivot.
    void Toggle();

    void Reload() override;
    void OnStart() override { CreateRenderers(); }
    void OnLateFrame() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;
    void PoseDisc(const Wheel& wheel, const Point& center);
};

}  // namespace ll
