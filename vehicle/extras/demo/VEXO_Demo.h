#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"
#include "vehicle/input/camera/VEXO_CameraSettings.h"

namespace ll {

/// Swaps the player's car for one of the demo cars, in the same place and motion.
class VEXO_Demo : public VEXO_GenericComponent {
public:
    using CameraMode = VEXO_CameraSettings::CameraMode;

    int selectedVehicleIndex = 0;
    CameraMode cameraMode = CameraMode::TPS;  ///< applied at every spawn

    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    /// With an index outside the list, or no list, it logs an error and the player keeps the car.
    void Spawn();
    void RestartScene();
    void Quit();
};

}  // namespace ll
