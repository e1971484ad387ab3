/*
 * Fills the shared input record and raises the button events. OnCreate settles whether this is the
 * working instance, OnEnable finds the maps, enables the asset and subscribes, OnFrame refreshes
 * the record, and OnDisable takes the subscriptions back. Values such as throttle and steering are
 * polled each frame, while buttons come in as callbacks and go out as static events. Many steps
 * run inside Guarded, so that an exception in one is logged and the rest still run.
 */
#include "vehicle/input/VEXO_InputManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/input/InputActionAsset.h"
#include "vehicle/core/VEXO_InputActions.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/input/VEXO_MobileInputs.h"

namespace ll {
namespace {

// These have to match the map names in the asset; the replay map goes by "Optional" there. FindMap
// logs one that is missing.
constexpr const char* DRIVING_MAP_NAME = "Vehicle";
constexpr const char* CAMERA_MAP_NAME = "Camera";
constexpr const char* REPLAY_MAP_NAME = "Optional";

// Action names are matched within their map. Unlike a missing map, an action that is not found is
// skipped below without a log line.
constexpr const char* ACTION_THROTTLE = "Throttle";
constexpr const char* ACTION_BRAKE = "Brake";
constexpr const char* ACTION_STEER = "Steering";
constexpr const char* ACTION_HANDBRAKE = "Handbrake";
constexpr const char* ACTION_NOS = "NOS";
constexpr const char* ACTION_CLUTCH = "Clutch";
constexpr const char* ACTION_START_ENGINE = "Start/Stop Engine";
constexpr const char* ACTION_LOW_BEAM = "Low Beam Lights";
constexpr const char* ACTION_HIGH_BEAM = "High Beam Lights";
constexpr const char* ACTION_INDICATOR_RIGHT = "Indicator Right";
constexpr const char* ACTION_INDICATOR_LEFT = "Indicator Left";
constexpr const char* ACTION_INDICATORS = "Indicator Hazard";
constexpr const char* ACTION_GEAR_SHIFT_UP = "Gear Shift Up";
constexpr const char* ACTION_GEAR_SHIFT_DOWN = "Gear Shift Down";
constexpr const char* ACTION_TRAIL_DETACH = "Trailer Detach";
constexpr const char* ACTION_N_GEAR = "Gear_N";
constexpr const char* ACTION_1ST_GEAR = "Gear_1";
constexpr const char* ACTION_2ND_GEAR = "Gear_2";
constexpr const char* ACTION_3RD_GEAR = "Gear_3";
constexpr const char* ACTION_4TH_GEAR = "Gear_4";
constexpr const char* ACTION_5TH_GEAR = "Gear_5";
constexpr const char* ACTION_6TH_GEAR = "Gear_6";
constexpr const char* ACTION_R_GEAR = "Gear_R";
/// The camera's orbit comes from the map's own two-axis action, so that the mouse, the right stick and a VR thumbstick
/// all turn the view; the asset has no separate action for the pointer.
constexpr const char* ACTION_MOUSE_INPUT = "Orbit";
constexpr const char* ACTION_CHANGE_CAMERA = "Change Camera";
constexpr const char* ACTION_LOOK_BACK = "Look Back";
constexpr const char* ACTION_ORBIT_CAMERA_HOLD = "Hold";
constexpr const char* ACTION_RECORD = "Record";
constexpr const char* ACTION_REPLAY = "Replay";

// Each polled action with the field of the record it fills. CacheActionMaps walks this table, so
// another value of this kind in the driving map needs only a new entry.
constexpr std::pair<const char*, float VEXO_Inputs::*> kValueActions[] = {
    {ACTION_THROTTLE, &VEXO_Inputs::throttleInput}, {ACTION_BRAKE, &VEXO_Inputs::brakeInput},
    {ACTION_STEER, &VEXO_Inputs::steerInput},       {ACTION_HANDBRAKE, &VEXO_Inputs::handbrakeInput},
    {ACTION_NOS, &VEXO_Inputs::nosInput},           {ACTION_CLUTCH, &VEXO_Inputs::clutchInput}};

// The numbers are what OnGearShiftedTo sends: Gear_1 sends 0, Gear_6 sends 5 and Gear_R sends -1.
// Neutral is not in the table because it has an event of its own that carries no number.
constexpr std::pair<const char*, int> kGearActions[] = {
    {ACTION_1ST_GEAR, 0}, {ACTION_2ND_GEAR, 1}, {ACTION_3RD_GEAR, 2}, {ACTION_4TH_GEAR, 3},
    {ACTION_5TH_GEAR, 4}, {ACTION_6TH_GEAR, 5}, {ACTION_R_GEAR, -1}};

/// A step that fails is logged and ends; the game goes on.
void Guarded(const char* failureText, auto step) {
    // Only exceptions derived from std::exception stop here. Whatever the step had done before it
    // threw stays done.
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

// Null is refused and leaves both the record and the flag as they were. Otherwise the pointer
// itself is replaced, so code that kept the earlier shared_ptr goes on seeing the earlier record
// until it calls GetInputs again.
void VEXO_InputManager::OverrideInputs(std::shared_ptr<VEXO_Inputs> overriddenInputs) {
    if (!overriddenInputs) return Log::Warning("Cannot override inputs with null value");
    inputs = std::move(overriddenInputs);
    overrideInputs = true;
}

void VEXO_InputManager::OnCreate() {
    // In any other hub the flag stays false: OnEnable and OnFrame return at once, and since no
    // asset is ever set there, OnDisable and OnApplicationPause do too.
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
    // The record is a public member and can be reset from outside, while both readers below
    // dereference it without a check.
    if (!inputs) inputs = std::make_shared<VEXO_Inputs>();
    // Only the polling stops during an override; the button callbacks stay subscribed and go on
    // raising events.
    if (overrideInputs) return;
    if (VEXOSettings().mobileControllerEnabled) {
        ReadTouchControls();
    } else {
        Guarded("Error reading keyboard inputs: ", [this] { ReadDevices(); });
    }
}

void VEXO_InputManager::OnDisable() {
    // No asset means that initialisation did not get far enough to subscribe, so there is nothing
    // to undo.
    if (!inputActionsInstance) return;
    Guarded("Failed to unsubscribe from driving map events: ", [this] { UnsubscribeFrom(drivingMap); });
    Guarded("Failed to unsubscribe from camera map events: ", [this] { UnsubscribeFrom(cameraMap); });
    Guarded("Failed to unsubscribe from replay map events: ", [this] { UnsubscribeFrom(replayMap); });
    // Must follow the three calls above, because UnsubscribeFrom does nothing once this is false.
    // Clearing it lets the next OnEnable subscribe again.
    eventsSubscribed = false;
    inputActionsInstance->Disable();
    drivingMap = cameraMap = replayMap = nullptr;
}

// Each branch looks at the asset's state first, so a repeated pause or resume changes nothing.
// During an override the asset and the record are both left as they are.
void VEXO_InputManager::OnApplicationPause(bool paused) {
    if (!inputActionsInstance || overrideInputs) return;
    Guarded("VEXO_InputManager: Error handling application pause: ", [this, paused] {
        if (paused && inputActionsInstance->IsEnabled()) {
            inputActionsInstance->Disable();
            // Disabled actions are not read, so without this a throttle held at 1 when the pause
            // came would stay at 1 in the record.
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

    // Comes before the subscriptions, which need the map pointers. A map that was not found stays
    // null, and only its own subscriptions are left out.
    Guarded("Failed to cache action maps: ", [this] { CacheActionMaps(); });
    inputActionsInstance->Enable();
    // Adding the handlers a second time would raise each event twice for one press.
    if (eventsSubscribed) return;
    if (drivingMap) Guarded("Failed to subscribe to driving map events: ", [this] { SubscribeToDrivingMap(); });
    if (cameraMap) Guarded("Failed to subscribe to camera map events: ", [this] { SubscribeToCameraMap(); });
    if (replayMap) Guarded("Failed to subscribe to replay map events: ", [this] { SubscribeToReplayMap(); });
    // Set even when a map was missing or a step failed, so subscribing is not tried again until
    // OnDisable has cleared it.
    eventsSubscribed = true;
}

void VEXO_InputManager::CacheActionMaps() {
    drivingMap = FindMap(*inputActionsInstance, DRIVING_MAP_NAME);
    cameraMap = FindMap(*inputActionsInstance, CAMERA_MAP_NAME);
    replayMap = FindMap(*inputActionsInstance, REPLAY_MAP_NAME);

    // Initialisation can run again after a disable, and the actions would otherwise be appended a
    // second time.
    polledActions.clear();
    // Polling needs both of these maps, and ReadDevices checks the same pair. The replay map has
    // only buttons, so its absence does not matter here.
    if (!drivingMap || !cameraMap) return;
    for (const auto& [name, field] : kValueActions) polledActions.push_back({drivingMap->FindAction(name), field});
    orbitAction = cameraMap->FindAction(ACTION_MOUSE_INPUT);
}

void VEXO_InputManager::SubscribeToDrivingMap() {
    OnPress(*drivingMap, ACTION_START_ENGINE, &VEXO_InputManager::StartEngine);
    OnPress(*drivingMap, ACTION_LOW_BEAM, &VEXO_InputManager::LowBeamHeadlights);
    OnPress(*drivingMap, ACTION_HIGH_BEAM, &VEXO_InputManager::HighBeamHeadlights);
    OnPress(*drivingMap, ACTION_INDICATOR_RIGHT, &VEXO_InputManager::IndicatorRightlights);
    OnPress(*drivingMap, ACTION_INDICATOR_LEFT, &VEXO_InputManager::IndicatorLeftlights);
    OnPress(*drivingMap, ACTION_INDICATORS, &VEXO_InputManager::Indicatorlights);
    OnPress(*drivingMap, ACTION_GEAR_SHIFT_UP, &VEXO_InputManager::GearShiftUp);
    OnPress(*drivingMap, ACTION_GEAR_SHIFT_DOWN, &VEXO_InputManager::GearShiftDown);
    OnPress(*drivingMap, ACTION_TRAIL_DETACH, &VEXO_InputManager::TrailDetach);
    OnPress(*drivingMap, ACTION_N_GEAR, &VEXO_InputManager::GearShiftToN);
    for (const auto& [name, gear] : kGearActions) {
        InputAction* action = drivingMap->FindAction(name);
        // The gear is copied into the lambda because the loop variable is gone when the press
        // comes. The event is static, so `this` serves only as the key for removal.
        if (action) action->performed.Add(this, [to = gear](const InputAction&) { OnGearShiftedTo.Raise(to); });
    }
}

// Changing the camera is a single press, while looking back and holding the orbit last as long as
// the button is down and so need the release as well. The orbit itself is not subscribed, because
// ReadDevices polls it.
void VEXO_InputManager::SubscribeToCameraMap() {
    OnPress(*cameraMap, ACTION_CHANGE_CAMERA, &VEXO_InputManager::ChangeCamera);
    OnPressAndRelease(*cameraMap, ACTION_LOOK_BACK, &VEXO_InputManager::LookBackCamera);
    OnPressAndRelease(*cameraMap, ACTION_ORBIT_CAMERA_HOLD, &VEXO_InputManager::HoldOrbitCamera);
}

void VEXO_InputManager::SubscribeToReplayMap() {
    OnPress(*replayMap, ACTION_RECORD, &VEXO_InputManager::Record);
    OnPress(*replayMap, ACTION_REPLAY, &VEXO_InputManager::Replay);
}

// The handler is added under `this`, the key by which UnsubscribeFrom later removes it.
void VEXO_InputManager::OnPress(const InputActionMap& map, const char* actionName, void (VEXO_InputManager::*raise)()) {
    InputAction* action = map.FindAction(actionName);
    if (action) action->performed.Add(this, [this, raise](const InputAction&) { (this->*raise)(); });
}

// A press calls the method with true and the cancel calls it with false, so a listener can keep
// the state in between.
void VEXO_InputManager::OnPressAndRelease(const InputActionMap& map, const char* actionName,
                                          void (VEXO_InputManager::*raise)(bool)) {
    InputAction* action = map.FindAction(actionName);
    if (!action) return;
    action->performed.Add(this, [this, raise](const InputAction&) { (this->*raise)(true); });
    action->canceled.Add(this, [this, raise](const InputAction&) { (this->*raise)(false); });
}

// Walks all actions of the map, subscribed or not, so no list of what was added has to be kept in
// step.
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
        // A disabled action is not read, so its field keeps its last value and does not fall to
        // zero.
        if (action && action->IsEnabled()) (*inputs).*field = action->ReadFloat();
    }
    if (orbitAction && orbitAction->IsEnabled()) inputs->mouseInput = orbitAction->ReadVector();
}

// Copies five values and leaves clutchInput and mouseInput as they were. Without touch controls in
// the scene the whole record keeps what it held.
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
