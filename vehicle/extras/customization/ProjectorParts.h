#pragma once

#include "platform/render/Material.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

class DecalProjector;

/// One place on a car that takes a decal.
class VEXO_VehicleUpgrade_Decal : public VEXO_Component {
public:
    Ref<DecalProjector> decalRenderer;  ///< the first at or below this object when unset

    void SetDecal(SharedMaterial material);
    /// For builders: gives the projector on this object its stock values.
    void SetUpProjector();
};

/// The pool of light under a car.
class VEXO_VehicleUpgrade_Neon : public VEXO_Component {
public:
    Ref<DecalProjector> neonRenderer;  ///< the first at or below this object when unset

    void SetNeonMaterial(SharedMaterial material);
    /// For builders: gives the projector on this object its stock values.
    void SetUpProjector();
};

}  // namespace ll
