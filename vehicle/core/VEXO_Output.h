#pragma once

#include "platform/core/Event.h"

namespace ll {

/// What one stage of the drivetrain hands to the next.
struct VEXO_Output {
    float NM = 0;   ///< torque, N m
    float RPM = 0;  ///< no stage writes it
};

/// A stage's receivers, wired by the car's template: `engine.outputEvent.Add(&clutch, &VEXO_Clutch::ReceiveOutput)`.
using VEXO_Event_Output = Event<const VEXO_Output&>;

}  // namespace ll
