#pragma once

#include "vehicle/core/VEXO_Settings.h"

namespace ll {

class VEXO_CarController;
struct RecordedClip;

/// The vehicle simulation's front door. A call whose car, or whose part of that car, is missing does nothing.
/// One that needs the scene's registry makes it when there is none.
struct VEXO {
    static VEXO_CarController* SpawnVEXO(const Template<VEXO_CarController>& vehiclePrefab, const Point& position,
                                         const Quat& rotation, bool registerAsPlayerVehicle, bool isControllable,
                                         bool isEngineRunning);

    static void RegisterPlayerVehicle(VEXO_CarController* vehicle);
    static void RegisterPlayerVehicle(VEXO_CarController* vehicle, bool isControllable);
    static void RegisterPlayerVehicle(VEXO_CarController* vehicle, bool isControllable, bool engineState);
    static void DeRegisterPlayerVehicle();

    static void SetControl(VEXO_CarController* vehicle, bool isControllable);
    static void SetExternalControl(VEXO_CarController* vehicle, bool isExternal);
    static void SetEngine(VEXO_CarController* vehicle, bool engineState);
    static void SetAutomaticGear(VEXO_CarController* vehicle, bool state);
    static void SetAutomaticGear(VEXO_CarController* vehicle, TransmissionType transmissionType);

    static void StartStopRecord(VEXO_CarController* vehicle);
    static void StartStopReplay(VEXO_CarController* vehicle);
    static void StartStopReplay(VEXO_CarController* vehicle, std::shared_ptr<const RecordedClip> recordedClip);
    static void StopRecordReplay(VEXO_CarController* vehicle);

    static void SetMobileController(VEXO_Settings::MobileController mobileController);
    static void SetBehavior(int behaviorIndex);
    static void ChangeCamera();

    /// Without a car, the player's.
    static void Transport(const Point& position, const Quat& rotation);
    static void Transport(VEXO_CarController* vehicle, const Point& position, const Quat& rotation);
    static void Transport(VEXO_CarController* vehicle, const Point& position, const Quat& rotation, bool resetVelocity);

    static void CleanSkidmarks();
    static void CleanSkidmarks(int index);

    /// The repair itself follows in the next frame. Without a car, the player's.
    static void Repair(VEXO_CarController* carController);
    static void Repair();
};

}  // namespace ll
