#pragma once

#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

/// Marks one of the sirens a car can carry.
class VEXO_VehicleUpgrade_Siren : public VEXO_Component {};

/// Shows one of a car's sirens, or none.
class VEXO_VehicleUpgrade_SirenManager : public VEXO_UpgradeComponent {
public:
    std::vector<Ref<VEXO_VehicleUpgrade_Siren>> sirens;
    int sirenIndex = kNoChoice;

    void Upgrade(int index);
    void UpgradeWithoutSave(int index);

    using VEXO_UpgradeComponent::Initialize;
    void Initialize();
    void Restore();
    void DisableAll() { SetAllActive(sirens, false); }
    void EnableAll() { SetAllActive(sirens, true); }

    /// Refills `sirens` from below this object.
    void GetAllSirens();
};

}  // namespace ll
