#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "vehicle/core/DrivetrainTypes.h"
#include "vehicle/core/VEXO_Singleton.h"
#include "vehicle/input/VEXO_Inputs.h"

namespace ll {

class InputAction;
class InputActionAsset;
class InputActionMap;

/// The input hub. Every frame it fills one shared record from the devices or from the touch controls, and it turns
/// button presses into events. It lives across scene loads; a second one does nothing.
class VEXO_InputManager : public VEXO_Singleton<VEXO_InputManager> {
public:
    static inline Event<> OnGearShiftedUp;
    static inline Event<> OnGearShiftedDown;
    static inline Event<int> OnGearShiftedTo;  ///< 0 is first gear, -1 reverse
    static inline Event<> OnGearShiftedToN;
    static inline Event<TransmissionType> OnGearToggle;
    static inline Event<SemiAutomaticDNRPGear> OnAutomaticGear;
    static inline Event<> OnChangedCamera;
    static inline Event<bool> OnLookBackCamera;
    static inline Event<bool> OnHoldOrbitCamera;
    static inline Event<> OnPressedLowBeamLights;
    static inline Event<> OnPressedHighBeamLights;
    static inline Event<> OnPressedLeftIndicatorLights;
    static inline Event<> OnPressedRightIndicatorLights;
    static inline Event<> OnPressedIndicatorLights;
    static inline Event<> OnStartEngine;  ///< also stops one that runs
    static inline Event<> OnStopEngine;
    static inline Event<> OnSteeringHelper;
    static inline Event<> OnTractionHelper;
    static inline Event<> OnAngularDragHelper;
    static inline Event<> OnABS;
    static inline Event<> OnESP;
    static inline Event<> OnTCS;
    static inline Event<> OnRecord;
    static inline Event<> OnReplay;
    static inline Event<> OnTrailerDetach;
    static inline Event<> OnOptions;

    std::shared_ptr<VEXO_Inputs> inputs = std::make_shared<VEXO_Inputs>();
    /// The record belongs to someone else, and the hub does not write it.
    bool overrideInputs = false;

    const std::shared_ptr<VEXO_Inputs>& GetInputs() const { return inputs; }
    void OverrideInputs(std::shared_ptr<VEXO_Inputs> overriddenInputs);
    /// The hub keeps the record it was given and writes into it again.
    void DisableOverrideInputs() { overrideInputs = false; }

    // What on-screen buttons call; device actions go through the same.
    void GearShiftUp() { OnGearShiftedUp.Raise(); }
    void GearShiftDown() { OnGearShiftedDown.Raise(); }
    void GearShiftToN() { OnGearShiftedToN.Raise(); }
    void ToggleGear(TransmissionType transmissionType) { OnGearToggle.Raise(transmissionType); }
    void AutomaticGear(SemiAutomaticDNRPGear gear) { OnAutomaticGear.Raise(gear); }
    void ChangeCamera() { OnChangedCamera.Raise(); }
    void LookBackCamera(bool state) { OnLookBackCamera.Raise(state); }
    void HoldOrbitCamera(bool state) { OnHoldOrbitCamera.Raise(state); }
    void LowBeamHeadlights() { OnPressedLowBeamLights.Raise(); }
    void HighBeamHeadlights() { OnPressedHighBeamLights.Raise(); }
    void IndicatorLeftlights() { OnPressedLeftIndicatorLights.Raise(); }
    void IndicatorRightlights() { OnPressedRightIndicatorLights.Raise(); }
    void Indicatorlights() { OnPressedIndicatorLights.Raise(); }
    void StartEngine() { OnStartEngine.Raise(); }
    void StopEngine() { OnStopEngine.Raise(); }
    void SteeringHelper() { OnSteeringHelper.Raise(); }
    void TractionHelper() { OnTractionHelper.Raise(); }
    void AngularDragHelper() { OnAngularDragHelper.Raise(); }
    void ABS() { OnABS.Raise(); }
    void ESP() { OnESP.Raise(); }
    void TCS() { OnTCS.Raise(); }
    void Record() { OnRecord.Raise(); }
    void Replay() { OnReplay.Raise(); }
    void TrailDetach() { OnTrailerDetach.Raise(); }
    void Options() { OnOptions.Raise(); }

    void OnCreate() override;
    void OnEnable() override;
    /// Before the cars' input stages, which read what it has read this frame.
    int Tier() const override { return -20; }
    void OnFrame() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    struct PolledAction {
        Ref<InputAction> action;
        float VEXO_Inputs::*field = nullptr;
    };

    void InitializeInputSystem();
    void CacheActionMaps();
    void SubscribeToDrivingMap();
    void SubscribeToCameraMap();
    void SubscribeToReplayMap();
    void OnPress(const InputActionMap& map, const char* actionName, void (VEXO_InputManager::*raise)());
    void OnPressAndRelease(const InputActionMap& map, const char* actionName, void (VEXO_InputManager::*raise)(bool));
    void UnsubscribeFrom(const InputActionMap* map);

    void ReadDevices();
    void ReadTouchControls();

    std::shared_ptr<InputActionAsset> inputActionsInstance;
    Ref<InputActionMap> drivingMap;
    Ref<InputActionMap> cameraMap;
    Ref<InputActionMap> replayMap;
    std::vector<PolledAction> polledActions;
    Ref<InputAction> orbitAction;
    bool eventsSubscribed = false;
    bool isTheInstance = false;
};

}  // namespace ll
