#pragma once

namespace ll {

class VEXO_CarController;
struct BehaviorType;

/// Retunes whichever of the car's parts exist: body, aids, input stage, axles, tyres, gearbox and differentials.
void ApplyBehavior(const BehaviorType& behavior, VEXO_CarController& car);

}  // namespace ll
