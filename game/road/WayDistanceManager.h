#pragma once

#include "platform/core/Component.h"

namespace ll {

class VEXO_CarController;

/// Measures how far the car has come: its greatest straight-line distance from the start.
class WayDistanceManager : public Component {
public:
    static inline Ref<WayDistanceManager> Instance;

    Ref<Object> startWayPoint;

    /// In whole metres.
    int WayDistance() const;
    void UpdateMaxDistance();

    void OnCreate() override;
    void OnFrame() override { UpdateMaxDistance(); }

private:
    Routine WaitForCar();

    float maxCurrentDistance = 0;
    Ref<VEXO_CarController> car;
};

}  // namespace ll
