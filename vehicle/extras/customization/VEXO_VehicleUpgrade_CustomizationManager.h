#pragma once

#include <optional>

#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

class VEXO_Axle;

/// Tunes a car's suspension and the colours of its headlights and tyre smoke. A setter does nothing on a car that
/// lacks what it sets.
class VEXO_VehicleUpgrade_CustomizationManager : public VEXO_UpgradeComponent {
public:
    /// Once initialised, the very record that the loadout holds. Never null.
    std::shared_ptr<VEXO_CustomizationData> customizationData = std::make_shared<VEXO_CustomizationData>();
    /// The car as it was built, captured once.
    VEXO_CustomizationData customizationDataDefault;

    void SetFrontCambers(float camberAngle);
    void SetRearCambers(float camberAngle);
    /// 0..1; more lets the car sit lower.
    void SetFrontSuspensionsTargetPos(float targetPosition);
    void SetRearSuspensionsTargetPos(float targetPosition);
    void SetAllSuspensionsTargetPos(float targetPosition);
    /// A travel of 1 cm or less is taken as 5 cm.
    void SetFrontSuspensionsDistances(float distance);
    void SetRearSuspensionsDistances(float distance);
    // These four need both wheels of the axle, and give both the left one's spring.
    void SetFrontSuspensionsSpringForce(float targetValue);
    void SetRearSuspensionsSpringForce(float targetValue);
    void SetFrontSuspensionsSpringDamper(float targetValue);
    void SetRearSuspensionsSpringDamper(float targetValue);

    void SetHeadlightsColor(const Color& color);
    /// Smoke has an alpha of its own.
    void SetSmokeColor(const Color& color);

    void Repair();

    using VEXO_UpgradeComponent::Initialize;
    /// Takes effect at the frame's end, when every other part of the car has started.
    void Initialize() { Run(InitializeAtFrameEnd()); }
    void Restore();

private:
    VEXO_Axle* Front();
    VEXO_Axle* Rear();

    Routine InitializeAtFrameEnd();
    /// Goes over to the loadout's record; false without one.
    bool AdoptLoadout();
    void CaptureOnce(VEXO_CustomizationData& data);
    void Apply(VEXO_CustomizationData data);
    void Record(std::optional<float> applied, float& field);
    void Changed();

    bool applyingAll = false;
};

}  // namespace ll
