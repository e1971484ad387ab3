#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Button;
class Image;
class Text;
class VEXO_CarController;

/// The driving overlay. It only reads the player's car, and skips every element that is not set.
class VEXO_UIManager : public VEXO_UIComponent {
public:
    /// A needle that turns from the angle it is first found at.
    struct SpeedOMeter {
        enum class TurnAxis { X, Y, Z };
        static constexpr float kNotCaptured = -1;

        Ref<Object> needle;
        TurnAxis turnAxis = TurnAxis::Z;
        float multiplierRotation = -0.0245f;  ///< degrees a unit of input
        float defRotation = kNotCaptured;     ///< degrees
        float currentRotation = 0;
        float input = 0;

        void Operate(float newInput);
    };

    /// The scene's first; null when it has none.
    static VEXO_UIManager* Instance();

    Ref<VEXO_CarController> carController;  ///< the player's, as of the last frame

    Ref<Object> dashboard;
    Ref<Object> mobileControllers;
    Ref<Object> customization;
    Ref<Object> settings;
    Ref<Object> rebindInputs;
    Ref<Object> spawnVehicles;  ///< gives way to the next when the HUD is created
    Ref<Object> spawnPrototypeVehicles;
    Ref<Object> dnrp;
    Ref<Object> gearUp;
    Ref<Object> gearDown;

    SpeedOMeter speedometer;  ///< shows the engine's speed
    Ref<Image> left;
    Ref<Image> right;
    Ref<Image> headlights;
    Ref<Image> ESP;
    Ref<Image> ABS;
    Ref<Image> TCS;
    Ref<Image> NOS;
    Ref<Image> gas;
    Ref<Text> speedText;
    Ref<Text> speedUnitText;
    Ref<Text> RPMText;
    Ref<Text> gearText;
    Ref<Object> recording;
    Ref<Object> replaying;
    Ref<Button> rebindInputsButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void ToggleOptions();
    void ShowLamps(VEXO_CarController& car) const;
    void ShowAddons(VEXO_CarController& car) const;
    void ShowReadings(const VEXO_CarController& car) const;
    void ShowGearControls(VEXO_CarController& car) const;

    static inline Ref<VEXO_UIManager> instance;
};

}  // namespace ll
