#pragma once

#include <array>

#include "vehicle/extras/customization/ProjectorParts.h"
#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

/// Puts decals on a car. The locations are 0 front, 1 back, 2 left and 3 right, and each needs its projector.
class VEXO_VehicleUpgrade_DecalManager : public VEXO_UpgradeComponent {
public:
    Ref<VEXO_VehicleUpgrade_Decal> decalFront;
    Ref<VEXO_VehicleUpgrade_Decal> decalBack;
    Ref<VEXO_VehicleUpgrade_Decal> decalLeft;
    Ref<VEXO_VehicleUpgrade_Decal> decalRight;
    int index_decalFront = kNoChoice;
    int index_decalBack = kNoChoice;
    int index_decalLeft = kNoChoice;
    int index_decalRight = kNoChoice;
    std::vector<SharedMaterial> decals;
    SharedMaterial decal_Null;  ///< shows nothing

    /// A material that is not among `decals` is shown, but stored as none.
    void Upgrade(int location, const SharedMaterial& material);
    void UpgradeWithoutSave(int location, const SharedMaterial& material);
    /// The entry of `decals` that is chosen there.
    int IndexAt(int location);

    using VEXO_UpgradeComponent::Initialize;
    void Initialize();
    void Restore();
    void DisableAll() { BlankAll(false); }
    void EnableAll() { BlankAll(true); }

private:
    struct Place {
        VEXO_VehicleUpgrade_Decal* decal;
        int& index;
        int VEXO_CustomizationLoadout::*stored;

        void Show(const SharedMaterial& material) const;
    };

    std::array<Place, 4> Places();
    void BlankAll(bool active);
    int FindMaterialIndex(const SharedMaterial& material) const { return LastIndexIn(decals, material); }
};

}  // namespace ll
