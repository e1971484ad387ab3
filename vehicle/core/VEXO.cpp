/*
 * Offers game code one place from which to spawn, register, drive and repair cars, and holds no
 * state of its own. Calls that name a vehicle go to that car, to one of its parts or to the scene
 * manager, and do nothing when the vehicle is null. A car that lacks the part in question is
 * passed over in the same quiet way, so callers get no sign that nothing happened. Calls without a
 * vehicle act on the scene manager, the skid marks or the active player's car.
 */
#include "vehicle/core/VEXO.h"

#include "platform/core/Log.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/recorder/VEXO_Recorder.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/effects/VEXO_SkidmarksManager.h"

namespace ll {
namespace {

VEXO_SceneManager& Registry() {
    return VEXO_SceneManager::Instance();
}

// Both the add-on registry and the recorder in it are optional, so each link is checked and null
// means that there is nothing to record with.
VEXO_Recorder* RecorderOf(VEXO_CarController* car) {
    VEXO_OtherAddons* addons = car ? car->OtherAddonsManager() : nullptr;
    return addons ? addons->Recorder() : nullptr;
}

// The controller's value is the index into the names, with no range check. A new controller needs
// its name here at the matching position.
const char* NameOf(VEXO_Settings::MobileController controller) {
    constexpr const char* kNames[] = {"TouchScreen", "Gyro", "SteeringWheel", "Joystick"};
    return kNames[static_cast<int>(controller)];
}

}  // namespace

// Returns null for an empty template. The car is made active before it is given control,
// registered or started. The engine comes last, so that the caller's choice is applied after
// whatever registration does.
VEXO_CarController* VEXO::SpawnVEXO(const Template<VEXO_CarController>& vehiclePrefab, const Point& position,
                                    const Quat& rotation, bool registerAsPlayerVehicle, bool isControllable,
                                    bool isEngineRunning) {
    if (!vehiclePrefab) return nullptr;
    VEXO_CarController& car = vehiclePrefab.Instantiate(position, rotation);
    car.Owner().SetActive(true);
    car.SetCanControl(isControllable);
    if (registerAsPlayerVehicle) Registry().RegisterPlayer(car);
    car.SetEngine(isEngineRunning);
    return &car;
}

void VEXO::RegisterPlayerVehicle(VEXO_CarController* vehicle) {
    if (vehicle) Registry().RegisterPlayer(*vehicle);
}

void VEXO::RegisterPlayerVehicle(VEXO_CarController* vehicle, bool isControllable) {
    if (vehicle) Registry().RegisterPlayer(*vehicle, isControllable);
}

void VEXO::RegisterPlayerVehicle(VEXO_CarController* vehicle, bool isControllable, bool engineState) {
    if (vehicle) Registry().RegisterPlayer(*vehicle, isControllable, engineState);
}

void VEXO::DeRegisterPlayerVehicle() {
    Registry().DeRegisterPlayer();
}

void VEXO::SetControl(VEXO_CarController* vehicle, bool isControllable) {
    if (vehicle) vehicle->SetCanControl(isControllable);
}

void VEXO::SetExternalControl(VEXO_CarController* vehicle, bool isExternal) {
    if (vehicle) vehicle->externalControl = isExternal;
}

void VEXO::SetEngine(VEXO_CarController* vehicle, bool engineState) {
    if (vehicle) vehicle->SetEngine(engineState);
}

// The switch knows only two gearboxes: true picks Automatic and false Manual. Automatic_DNRP can
// be had only through the overload that takes the type.
void VEXO::SetAutomaticGear(VEXO_CarController* vehicle, bool state) {
    SetAutomaticGear(vehicle, state ? TransmissionType::Automatic : TransmissionType::Manual);
}

void VEXO::SetAutomaticGear(VEXO_CarController* vehicle, TransmissionType transmissionType) {
    // Gearbox() returns null for a car without one, which then keeps its settings.
    if (vehicle && vehicle->Gearbox()) vehicle->Gearbox()->transmissionType = transmissionType;
}

void VEXO::StartStopRecord(VEXO_CarController* vehicle) {
    if (VEXO_Recorder* recorder = RecorderOf(vehicle)) recorder->Record();
}

void VEXO::StartStopReplay(VEXO_CarController* vehicle) {
    if (VEXO_Recorder* recorder = RecorderOf(vehicle)) recorder->Play();
}

void VEXO::StartStopReplay(VEXO_CarController* vehicle, std::shared_ptr<const RecordedClip> recordedClip) {
    // The clip is shared and immutable. Moving it passes this call's share on to the recorder,
    // while a caller that kept its own copy of the pointer still holds the clip.
    if (VEXO_Recorder* recorder = RecorderOf(vehicle)) recorder->Play(std::move(recordedClip));
}

void VEXO::StopRecordReplay(VEXO_CarController* vehicle) {
    if (VEXO_Recorder* recorder = RecorderOf(vehicle)) recorder->Stop();
}

void VEXO::SetMobileController(VEXO_Settings::MobileController mobileController) {
    Registry().SetMobileController(mobileController);
    Log::Info("Mobile Controller has been changed to {}", NameOf(mobileController));
}

void VEXO::SetBehavior(int behaviorIndex) {
    Registry().SetBehavior(behaviorIndex);
    Log::Info("Behavior has been changed to {}", behaviorIndex);
}

void VEXO::ChangeCamera() {
    Registry().ChangeCamera();
}

void VEXO::Transport(const Point& position, const Quat& rotation) {
    Registry().Transport(position, rotation);
}

void VEXO::Transport(VEXO_CarController* vehicle, const Point& position, const Quat& rotation) {
    if (vehicle) Registry().Transport(*vehicle, position, rotation);
}

void VEXO::Transport(VEXO_CarController* vehicle, const Point& position, const Quat& rotation, bool resetVelocity) {
    if (vehicle) Registry().Transport(*vehicle, position, rotation, resetVelocity);
}

void VEXO::CleanSkidmarks() {
    VEXO_SkidmarksManager::Instance().CleanSkidmarks();
}

void VEXO::CleanSkidmarks(int index) {
    VEXO_SkidmarksManager::Instance().CleanSkidmarks(index);
}

void VEXO::Repair(VEXO_CarController* carController) {
    // This only raises a flag on the damage part and mends nothing itself, so do not expect a
    // repaired car as soon as the call returns.
    if (carController && carController->Damage()) carController->Damage()->repairNow = true;
}

void VEXO::Repair() {
    // There may be no active player vehicle; the overload called here checks for null.
    Repair(Registry().activePlayerVehicle);
}

}  // namespace ll
