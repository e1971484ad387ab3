#pragma once

#include "vehicle/core/PartSlot.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class VEXO_AI;
class VEXO_BodyTilt;
class VEXO_Exhausts;
class VEXO_Exterior_Cameras;
class VEXO_FuelTank;
class VEXO_Limiter;
class VEXO_Nos;
class VEXO_Recorder;
class VEXO_TrailerAttacher;
class VEXO_Visual_Dashboard;
class VEXO_WheelBlur;

/// The car's add-on registry: a direct child of the root, with the optional parts on its own children.
class VEXO_OtherAddons : public VEXO_Component {
public:
    PartSlot<VEXO_Nos> Nos{*this};
    PartSlot<VEXO_Visual_Dashboard> Dashboard{*this};
    PartSlot<VEXO_Exterior_Cameras> ExteriorCameras{*this};
    PartSlot<VEXO_Exhausts> Exhausts{*this};
    PartSlot<VEXO_AI> AI{*this};
    PartSlot<VEXO_Recorder> Recorder{*this};
    PartSlot<VEXO_TrailerAttacher> TrailAttacher{*this};
    PartSlot<VEXO_Limiter> Limiter{*this};
    PartSlot<VEXO_WheelBlur> WheelBlur{*this};
    PartSlot<VEXO_FuelTank> FuelTank{*this};
    PartSlot<VEXO_BodyTilt> BodyTilt{*this};

private:
    void TakeSlot(VEXO_CarController& car) override;
};

}  // namespace ll
