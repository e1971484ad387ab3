#pragma once

#include <optional>

#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

class MeshRenderer;

/// One of the spoilers a car can carry.
class VEXO_VehicleUpgrade_Spoiler : public VEXO_Component {
public:
    Ref<MeshRenderer> bodyRenderer;
    int index = kNoChoice;          ///< the material slot that takes the car's paint
    std::string id = "_BaseColor";  ///< the colour property to set

    void UpdatePaint(const Color& newColor);
    /// Gives it back the colour it had before it was first painted.
    void StripPaint();

private:
    std::optional<Color> builtColor;
};

/// Shows one of a car's spoilers, or none.
class VEXO_VehicleUpgrade_SpoilerManager : public VEXO_UpgradeComponent {
public:
    std::vector<Ref<VEXO_VehicleUpgrade_Spoiler>> spoilers;
    int spoilerIndex = kNoChoice;

    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    /// Paints them all, but only while one is chosen.
    void Paint(const Color& color);

    using VEXO_UpgradeComponent::Initialize;
    void Initialize();
    void Restore();
    void DisableAll() { SetAllActive(spoilers, false); }
    void EnableAll() { SetAllActive(spoilers, true); }

    /// Refills `spoilers` from below this object.
    void GetAllSpoilers();

private:
    void TakeCarPaint();
};

}  // namespace ll
