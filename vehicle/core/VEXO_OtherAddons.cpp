/*
 * Enters the add-on registry into the car controller's slot for it.
 */
#include "vehicle/core/VEXO_OtherAddons.h"

#include "vehicle/core/VEXO_CarController.h"

namespace ll {

void VEXO_OtherAddons::TakeSlot(VEXO_CarController& car) {
    car.OtherAddonsManager.Set(this);
}

}  // namespace ll
