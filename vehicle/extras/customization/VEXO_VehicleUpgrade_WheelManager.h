#pragma once

#include "platform/core/Template.h"
#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

namespace ll {

class VEXO_WheelCollider;

/// Fits a car with one of the changeable wheels, whose templates are left-hand wheels, or with its own.
class VEXO_VehicleUpgrade_WheelManager : public VEXO_UpgradeComponent {
public:
    int wheelIndex = kNoChoice;
    int defaultWheelIndex = kNoChoice;  ///< what Restore puts back
    std::vector<Ref<Object>> instantiatedWheels;
    Ref<Object> defaultWheelObj;

    void UpdateWheel(int index);
    void UpdateWheelWithoutSave(int index) { Choose(index); }

    /// A hidden copy of the car's own wheel, made on first use; null when the car shows no wheels.
    Object* DefaultWheelObj();
    /// Hides what every wheel shows and puts a copy of `wheel` in its place.
    void ChangeWheels(const Template<>& wheel, bool applyRadius);
    void CleanupInstantiatedWheels();

    using VEXO_UpgradeComponent::Initialize;
    void Initialize();
    void Restore();

    void OnDestroy() override;

private:
    struct BuiltRadius {
        Ref<VEXO_WheelCollider> wheel;
        float radius = 0;
    };

    /// False when the list has a gap there.
    bool Choose(int index);
    void Resize(VEXO_WheelCollider& wheel, float radius);

    std::vector<BuiltRadius> builtRadii;  ///< of the wheels that have been resized
};

}  // namespace ll
