#pragma once

#include "vehicle/core/VEXO_Component.h"
#include "vehicle/extras/customization/VEXO_CustomizationLoadout.h"

namespace ll {

class VEXO_VehicleUpgrade_CustomizationManager;
class VEXO_VehicleUpgrade_DecalManager;
class VEXO_VehicleUpgrade_NeonManager;
class VEXO_VehicleUpgrade_PaintManager;
class VEXO_VehicleUpgrade_SirenManager;
class VEXO_VehicleUpgrade_SpoilerManager;
class VEXO_VehicleUpgrade_UpgradeManager;
class VEXO_VehicleUpgrade_WheelManager;

/// Owns a car's loadout: reads it from the store, hands it to the managers below, and writes it back.
class VEXO_Customizer : public VEXO_Component {
public:
    enum class InitializeMethod { WhenCreated, WhenEnabled, WhenStarted, AfterFirstPhysicsStep };

    std::string saveFileName;  ///< the loadout's key in the store; cars with the same one share a loadout
    bool autoLoadLoadout = true;
    bool autoSave = true;  ///< after every change
    InitializeMethod initializeMethod = InitializeMethod::WhenStarted;
    /// Null after an unreadable text was loaded: prefer GetLoadout.
    std::shared_ptr<VEXO_CustomizationLoadout> loadout = std::make_shared<VEXO_CustomizationLoadout>();

    // Null when the car has no such manager.
    VEXO_VehicleUpgrade_PaintManager* PaintManager();
    VEXO_VehicleUpgrade_WheelManager* WheelManager();
    VEXO_VehicleUpgrade_UpgradeManager* UpgradeManager();
    VEXO_VehicleUpgrade_SpoilerManager* SpoilerManager();
    VEXO_VehicleUpgrade_SirenManager* SirenManager();
    VEXO_VehicleUpgrade_CustomizationManager* CustomizationManager();
    VEXO_VehicleUpgrade_DecalManager* DecalManager();
    VEXO_VehicleUpgrade_NeonManager* NeonManager();

    VEXO_CustomizationLoadout& GetLoadout();
    void Save();
    /// Changes nothing when no loadout is stored.
    void Load();

    using VEXO_Component::Initialize;
    /// Has every manager apply its part of the loadout.
    void Initialize();
    /// Forgets the stored loadout and puts the car back as it was built.
    void Delete();

    /// Spoilers, sirens, decals and neon, whatever is chosen.
    void HideAll();
    void ShowAll();

    /// For builders: saves under the car's name.
    void Reset();

    int Tier() const override { return 10; }
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    Routine InitializeAfterStep();
    template <class Manager>
    Manager* Found(Ref<Manager>& cached) const;
    void ForEachManager(const auto& act);
    void ForEachAccessoryManager(const auto& act);

    Ref<VEXO_VehicleUpgrade_PaintManager> paintManager;
    Ref<VEXO_VehicleUpgrade_WheelManager> wheelManager;
    Ref<VEXO_VehicleUpgrade_UpgradeManager> upgradeManager;
    Ref<VEXO_VehicleUpgrade_SpoilerManager> spoilerManager;
    Ref<VEXO_VehicleUpgrade_SirenManager> sirenManager;
    Ref<VEXO_VehicleUpgrade_CustomizationManager> customizationManager;
    Ref<VEXO_VehicleUpgrade_DecalManager> decalManager;
    Ref<VEXO_VehicleUpgrade_NeonManager> neonManager;
};

}  // namespace ll
