#pragma once

#include "platform/render/Material.h"
#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

/// Recolours every surface of its car that is drawn with one material. The shared material itself never changes.
class VEXO_VehicleUpgrade_Paint : public VEXO_Component {
public:
    SharedMaterial paintMaterial;
    std::string id = "_BaseColor";  ///< the colour property to set
    /// The renderers' own copies of the material.
    std::vector<std::shared_ptr<Material>> instanceMaterials;

    void UpdatePaint(const Color& newColor);

private:
    void TakeCopies();
};

/// Resprays a car, and its spoiler with it.
class VEXO_VehicleUpgrade_PaintManager : public VEXO_UpgradeComponent {
public:
    std::vector<Ref<VEXO_VehicleUpgrade_Paint>> paints;
    Color color = kWhite;              ///< the last one applied
    std::vector<Color> defaultColors;  ///< one for each painter that has a material

    void Paint(const Color& newColor);
    void PaintWithoutSave(const Color& newColor);

    using VEXO_UpgradeComponent::Initialize;
    void Initialize();
    void Restore();

    /// Refills `paints` from below this object.
    void GetAllPainters();
    /// For builders: the same, with a first painter added if there is none.
    void Reset();
};

}  // namespace ll
