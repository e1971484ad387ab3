#pragma once

#include "vehicle/core/VEXO_MainComponent.h"

namespace ll {

/// Keeps the list of a car's axles.
class VEXO_Axles : public VEXO_Component {
public:
    /// An empty list is first filled with every axle below this object, inactive ones included.
    AxleList& Axles();
    void SetAxles(AxleList newAxles) { axles = std::move(newAxles); }

private:
    void TakeSlot(VEXO_CarController& car) override;

    AxleList axles;
};

}  // namespace ll
