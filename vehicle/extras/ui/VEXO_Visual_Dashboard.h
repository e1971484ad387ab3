#pragma once

#include <optional>
#include <vector>

#include "platform/math/Rotation.h"
#include "platform/render/Light.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class Text;

/// What moves and glows in a car's cabin: the steering wheel, two dials and their lighting.
class VEXO_Visual_Dashboard : public VEXO_Addon {
public:
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };

    struct RPMDial {
        enum class RotateAround { X, Y, Z };

        Ref<Object> dial;
        float multiplier = 0.05f;  ///< degrees a unit
        RotateAround rotateAround = RotateAround::Z;
        Quat dialOrgRotation;
        Ref<Text> text;

        void Init();
        void Show(float value) const;
    };

    /// Shines while the headlights do.
    struct InteriorLight {
        Ref<Light> lightSource;
        float intensity = 1;
        LightRenderMode renderMode = LightRenderMode::Auto;

        void Init() const;
        void Show(bool on) const;
    };

    Ref<Object> steeringWheel;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringAngleMultiplier = 3;  ///< of the road wheels' angle
    float steeringAngleSmoother = 5;
    RPMDial rPMDial;
    RPMDial speedDial;
    std::vector<InteriorLight> interiorLights;

    /// For templates: a light that was given no intensity gets the default.
    void Validate();

    void OnStart() override;
    void OnFrame() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;
    void TurnSteeringWheel(float steerAngle);

    std::optional<Quat> orgSteeringWheelRot;
};

}  // namespace ll
