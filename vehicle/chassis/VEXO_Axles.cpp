/*
 * Searches for axles only while the list is empty; otherwise the list is handed out as it stands.
 */
#include "vehicle/chassis/VEXO_Axles.h"

#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

AxleList& VEXO_Axles::Axles() {
    if (axles.empty()) Owner().CollectInChildren(axles, Inactive::Include);
    return axles;
}

void VEXO_Axles::TakeSlot(VEXO_CarController& car) {
    car.AxleManager.Set(this);
}

}  // namespace ll
