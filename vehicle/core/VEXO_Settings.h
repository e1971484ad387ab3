#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "vehicle/core/BehaviorType.h"
#include "vehicle/core/SettingsAsset.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_Camera;
class VEXO_SkidmarksManager;

/// Marks the glowing box of a lamp.
class VEXO_LightBox : public VEXO_GenericComponent {};

/// What a new lamp starts with.
struct VEXO_LightSetupData {
    float defaultIntensityForHeadlights = 2.5f;
    float defaultIntensityForBrakeLights = 1;
    float defaultIntensityForReverseLights = 1;
    float defaultIntensityForIndicatorLights = 1;
    Color headlightColor{1, 1, 0.9f, 1};
    Color brakelightColor{1, 0.1f, 0.05f, 1};
    Color taillightColor{1, 0.05f, 0.05f, 1};
    Color reverselightColor{0.9f, 1, 1, 1};
    Color indicatorColor{1, 0.5f, 0, 1};
    bool useLensFlares = true;
    Template<> lensFlareSRP;
    Template<> flare;
};

/// The vehicle simulation's global settings. Scripts read, and change, the copy in VEXO_RuntimeSettings.
struct VEXO_Settings : SettingsAsset<VEXO_Settings> {
    static constexpr const char* kResourceName = "VEXO_Settings";

    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };
    using BehaviorType = ll::BehaviorType;

    bool multithreading = true;  ///< allow worker tasks, where the device turns out to run them
    int behaviorSelectedIndex = 0;
    bool overrideFPS = true;
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;  ///< s
    float maxAngularVelocity = 6;
    int maxFPS = 120;
    bool overrideBehavior = true;  ///< apply the selected preset to every car
    std::vector<BehaviorType> behaviorTypes;
    bool useFixedWheelColliders = true;  ///< derive each wheel's mass and sub-steps instead of taking the template's
    bool autoReset = true;
    bool useTelemetry = false;
    bool useInputDebugger = false;  ///< report every button on the HUD's banner
    bool useMPH = false;
    bool autoSaveLoadInputRebind = true;

    MobileController mobileController = MobileController::TouchScreen;
    bool mobileControllerEnabled = false;
    float gyroSensitivity = 2.5f;

    bool setLayers = true;
    std::string VEXOLayer = "VEXO_Vehicle";
    std::string VEXOWheelColliderLayer = "VEXO_WheelCollider";
    std::string VEXODetachablePartLayer = "VEXO_DetachablePart";
    std::string VEXOPropLayer = "VEXO_Prop";
    std::string VEXOObstacleLayer = "VEXO_Obstacle";

    bool useHeadLightsAsVertexLights = false;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;
    bool useOtherLightsAsVertexLights = true;
    VEXO_LightSetupData lightsSetupData;
    Template<VEXO_LightBox> lightBox;

    Template<VEXO_Camera> VEXOMainCamera;
    Template<> VEXOHoodCamera;
    Template<> VEXOWheelCamera;
    Template<> VEXOCinematicCamera;
    Template<> VEXOFixedCamera;
    Template<> VEXOCanvas;
    Template<> VEXOTelemetry;

    AudioMixerGroupPtr audioMixer;
    AudioClipPtr engineLowClipOn, engineLowClipOff;
    AudioClipPtr engineMedClipOn, engineMedClipOff;
    AudioClipPtr engineHighClipOn, engineHighClipOff;
    AudioClipPtr engineIdleClipOn, engineIdleClipOff;
    AudioClipPtr engineStartClip;
    AudioClipPtr reversingClip;
    AudioClipPtr windClip;
    AudioClipPtr brakeClip;
    AudioClipPtr wheelDeflateClip;
    AudioClipPtr wheelInflateClip;
    AudioClipPtr wheelFlatClip;
    AudioClipPtr indicatorClip;
    AudioClipPtr bumpClip;
    AudioClipPtr NOSClip;
    AudioClipPtr turboClip;
    AudioClips gearClips;
    AudioClips crashClips;
    AudioClips blowoutClip;
    AudioClips exhaustFlameClips;

    Template<> contactParticles;
    Template<> scratchParticles;
    Template<> wheelSparkleParticles;
    Template<> exhaustGas;
    Template<VEXO_SkidmarksManager> skidmarksManager;
    Template<> wheelBlur;
    Template<> lensFlareData;
    Template<> flare;
    Template<> flarePrefab;
    Template<> volumeProfile;
    SharedMaterial defaultDecalMaterial;
    SharedMaterial defaultNeonMaterial;
    PhysicsMaterialPtr vehicleColliderMaterial;

    // Which groups an authoring tool shows unfolded. They change nothing in a run.
    bool foldGeneralSettings = false;
    bool foldBehaviorSettings = false;
    bool foldControllerSettings = false;
    bool foldUISettings = false;
    bool foldWheelPhysics = false;
    bool foldOptimization = false;
    bool foldTagsAndLayers = false;
    bool foldExtensions = false;
    bool resourcesSettings = false;

    /// Null while presets are switched off, and for an index outside the list.
    const BehaviorType* SelectedBehaviorType() const {
        const auto index = static_cast<std::size_t>(behaviorSelectedIndex);
        return overrideBehavior && index < behaviorTypes.size() ? &behaviorTypes[index] : nullptr;
    }
};

}  // namespace ll
