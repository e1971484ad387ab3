#include "vehicle/input/VEXO_InputManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/input/InputActionAsset.h"
#include "vehicle/core/VEXO_InputActions.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/input/VEXO_MobileInputs.h"

namespace ll {
namespace {

constexpr const char* kDrivingMapName = "Vehicle";
constexpr const char* kCameraMapName = "Camera";
constexpr const char* kReplayMapName = "Optional";

constexpr std::pair<const char*, float VEXO_Inputs::*> kValueActions[] = {
    {"Throttle", &VEXO_Inputs::throttleInput}, {"Brake", &VEXO_Inputs::brakeInput},
    {"Steering", &VEXO_Inputs::steerInput},    {"Handbrake", &VEXO_Inputs::handbrakeInput},
    {"NOS", &VEXO_Inputs::nosInput},           {"Clutch", &VEXO_Inputs::clutchInput}};

constexpr std::pair<const char*, int> kGearActions[] = {{"Gear_1", 0}, {"Gear_2", 1}, {"Gear_3", 2}, {"Gear_4", 3},
                                                        {"Gear_5", 4}, {"Gear_6", 5}, {"Gear_R", -1}};

/// A step that fails is logged and ends; the game goes on.
void Guarded(const char* failureText, auto step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Error("{}{}", failureText, failure.what());
    }
}

InputActionMap* FindMap(const InputActionAsset& asset, const char* name) {
    InputActionMap* map = asset.FindActionMap(name);
    if (!map) Log::Error("Could not find action map: {}", name);
    return map;
}

}  // namespace

void VEXO_InputManager::OverrideInputs(std::shared_ptr<VEXO_Inputs> overriddenInputs) {
    if (!overriddenInputs) return Log::Warning("Cannot override inputs with null value");
    inputs = std::move(overriddenInputs);
    overrideInputs = true;
}

void VEXO_InputManager::OnCreate() {
    isTheInstance = ExistingInstance() == this;
    if (!isTheInstance) return;
    inputs = std::make_shared<VEXO_Inputs>();
    Owner().KeepAcrossScenes();
}

void VEXO_InputManager::OnEnable() {
    if (isTheInstance) Guarded("Failed to initialize input system: ", [this] { InitializeInputSystem(); });
}

void VEXO_InputManager::OnFrame() {
    if (!isTheInstance) return;
    if (!inputs) inputs = std::make_shared<VEXO_Inputs>();
    if (overrideInputs) return;
    if (VEXOSettings().mobileControllerEnabled) {
        ReadTouchControls();
    } else {
        Guarded("Error reading keyboard inputs: ", [this] { ReadDevices(); });
    }
}

void VEXO_InputManager::OnDisable() {
    if (!inputActionsInstance) return;
    Guarded("Failed to unsubscribe from driving map events: ", [this] { UnsubscribeFrom(drivingMap); });
    Guarded("Failed to unsubscribe from camera map events: ", [this] { UnsubscribeFrom(cameraMap); });
    Guarded("Failed to unsubscribe from replay map events: ", [this] { UnsubscribeFrom(replayMap); });
    eventsSubscribed = false;
    inputActionsInstance->Disable();
    drivingMap = cameraMap = replayMap = nullptr;
}

void VEXO_InputManager::OnApplicationPause(bool paused) {
    if (!inputActionsInstance || overrideInputs) return;
    Guarded("VEXO_InputManager: Error handling application pause: ", [this, paused] {
        if (paused && inputActionsInstance->IsEnabled()) {
            inputActionsInstance->Disable();
            if (inputs) inputs->Clear();
        } else if (!paused && !inputActionsInstance->IsEnabled()) {
            inputActionsInstance->Enable();
        }
    });
}

void VEXO_InputManager::InitializeInputSystem() {
    const VEXO_InputActions* settings = VEXO_InputActions::Instance();
    if (!settings) return Log::Warning("VEXO_InputActions.Instance is null. Input system will not be initialized.");
    inputActionsInstance = settings->inputActions;
    if (!inputActionsInstance) return Log::Warning("InputActions asset is null in VEXO_InputActions.Instance");

    Guarded("Failed to cache action maps: ", [this] { CacheActionMaps(); });
    inputActionsInstance->Enable();
    if (eventsSubscribed) return;
    if (drivingMap) Guarded("Failed to subscribe to driving map events: ", [this] { SubscribeToDrivingMap(); });
    if (cameraMap) Guarded("Failed to subscribe to camera map events: ", [this] { SubscribeToCameraMap(); });
    if (replayMap) Guarded("Failed to subscribe to replay map events: ", [this] { SubscribeToReplayMap(); });
    eventsSubscribed = true;
}

void VEXO_InputManager::CacheActionMaps() {
    drivingMap = FindMap(*inputActionsInstance, kDrivingMapName);
    cameraMap = FindMap(*inputActionsInstance, kCameraMapName);
    replayMap = FindMap(*inputActionsInstance, kReplayMapName);

    polledActions.clear();
    if (!drivingMap || !cameraMap) return;
    for (const auto& [name, field] : kValueActions) polledActions.push_back({drivingMap->FindAction(name), field});
    orbitAction = cameraMap->FindAction("Orbit");
}

void VEXO_InputManager::SubscribeToDrivingMap() {
    OnPress(*drivingMap, "Start/Stop Engine", &VEXO_InputManager::StartEngine);
    OnPress(*drivingMap, "Low Beam Lights", &VEXO_InputManager::LowBeamHeadlights);
    OnPress(*drivingMap, "High Beam Lights", &VEXO_InputManager::HighBeamHeadlights);
    OnPress(*drivingMap, "Indicator Right", &VEXO_InputManager::IndicatorRightlights);
    OnPress(*drivingMap, "Indicator Left", &VEXO_InputManager::IndicatorLeftlights);
    OnPress(*drivingMap, "Indicator Hazard", &VEXO_InputManager::Indicatorlights);
    OnPress(*drivingMap, "Gear Shift Up", &VEXO_InputManager::GearShiftUp);
    OnPress(*drivingMap, "Gear Shift Down", &VEXO_InputManager::GearShiftDown);
    OnPress(*drivingMap, "Trailer Detach", &VEXO_InputManager::TrailDetach);
    OnPress(*drivingMap, "Gear_N", &VEXO_InputManager::GearShiftToN);
    for (const auto& [name, gear] : kGearActions) {
        InputAction* action = drivingMap->FindAction(name);
        if (action) action->performed.Add(this, [to = gear](const InputAction&) { OnGearShiftedTo.Raise(to); });
    }
}

void VEXO_InputManager::SubscribeToCameraMap() {
    OnPress(*cameraMap, "Change Camera", &VEXO_InputManager::ChangeCamera);
    OnPressAndRelease(*cameraMap, "Look Back", &VEXO_InputManager::LookBackCamera);
    OnPressAndRelease(*cameraMap, "Hold", &VEXO_InputManager::HoldOrbitCamera);
}

void VEXO_InputManager::SubscribeToReplayMap() {
    OnPress(*replayMap, "Record", &VEXO_InputManager::Record);
    OnPress(*replayMap, "Replay", &VEXO_InputManager::Replay);
}

void VEXO_InputManager::OnPress(const InputActionMap& map, const char* actionName, void (VEXO_InputManager::*raise)()) {
    InputAction* action = map.FindAction(actionName);
    if (action) action->performed.Add(this, [this, raise](const InputAction&) { (this->*raise)(); });
}

void VEXO_InputManager::OnPressAndRelease(const InputActionMap& map, const char* actionName,
                                          void (VEXO_InputManager::*raise)(bool)) {
    InputAction* action = map.FindAction(actionName);
    if (!action) return;
    action->performed.Add(this, [this, raise](const InputAction&) { (this->*raise)(true); });
    action->canceled.Add(this, [this, raise](const InputAction&) { (this->*raise)(false); });
}

void VEXO_InputManager::UnsubscribeFrom(const InputActionMap* map) {
    if (!eventsSubscribed || !map) return;
    for (const auto& action : map->Actions()) {
        action->performed.RemoveAll(this);
        action->canceled.RemoveAll(this);
    }
}

void VEXO_InputManager::ReadDevices() {
    if (!drivingMap || !cameraMap) return;
    for (const auto& [action, field] : polledActions) {
        if (action && action->IsEnabled()) (*inputs).*field = action->ReadFloat();
    }
    if (orbitAction && orbitAction->IsEnabled()) inputs->mouseInput = orbitAction->ReadVector();
}

void VEXO_InputManager::ReadTouchControls() {
    const VEXO_MobileInputs* touch = VEXO_MobileInputs::Instance();
    if (!touch) return;
    inputs->throttleInput = touch->throttleInput;
    inputs->brakeInput = touch->brakeInput;
    inputs->steerInput = touch->steerInput;
    inputs->handbrakeInput = touch->ebrakeInput;
    inputs->nosInput = touch->nosInput;
}

}  // namespace ll
