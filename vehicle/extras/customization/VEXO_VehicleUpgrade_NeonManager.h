#pragma once

#include "vehicle/extras/customization/ProjectorParts.h"
#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

/// Lights the ground under a car.
class VEXO_VehicleUpgrade_NeonManager : public VEXO_UpgradeComponent {
public:
    int index = kNoChoice;
    std::vector<SharedMaterial> neons;
    SharedMaterial neon_Null;  ///< shows nothing; without it Restore does nothing

    VEXO_VehicleUpgrade_Neon& Neon() { return FindOrAdd(neon, "Neon"); }

    /// A material that is not among `neons` is shown, but stored as none.
    void Upgrade(const SharedMaterial& material);
    void UpgradeWithoutSave(const SharedMaterial& material);

    using VEXO_UpgradeComponent::Initialize;
    void Initialize();
    void Restore();
    void DisableAll() { Switch(false, neon_Null); }
    void EnableAll() { Switch(true, neon_Null); }

private:
    void Switch(bool active, const SharedMaterial& material);
    int FindMaterialIndex(const SharedMaterial& material) const { return LastIndexIn(neons, material); }

    Ref<VEXO_VehicleUpgrade_Neon> neon;
};

}  // namespace ll
