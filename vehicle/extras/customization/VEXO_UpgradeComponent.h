#pragma once

#include "vehicle/core/VEXO_Component.h"
#include "vehicle/extras/customization/VEXO_CustomizationLoadout.h"

namespace ll {

class VEXO_Customizer;

/// The base of the customizer's eight managers. Each has an Initialize, which applies its part of the loadout, and a
/// Restore, which puts that part of the car back as it was built. A change named WithoutSave touches only the car.
class VEXO_UpgradeComponent : public VEXO_Component, public IVEXO_UpgradeComponent {
public:
    // On a car without a customizer these four log an error and do nothing.
    VEXO_CustomizationLoadout* Loadout();
    void Save();
    void Load();
    void Refresh(Component* component);

    void Initialize(VEXO_CarController* connectedCarController) override;

protected:
    /// Ends a change: the loadout takes this manager's state, and is saved if the customizer saves by itself.
    void Commit();

    /// An index outside the list chooses nothing.
    static int ChoiceIn(const auto& list, int index) {
        return index >= 0 && index < std::ssize(list) ? index : kNoChoice;
    }

    /// Of several equal entries, the last.
    static int LastIndexIn(const auto& list, const auto& entry) {
        return static_cast<int>(std::find(list.rbegin(), list.rend(), entry).base() - list.begin()) - 1;
    }

    static void SetAllActive(const auto& parts, bool active) {
        for (const auto& part : parts) {
            if (part) part->Owner().SetActive(active);
        }
    }

    /// Leaves only one variant on, or none, and returns which.
    static int ShowOnly(const auto& variants, int index) {
        SetAllActive(variants, false);
        const int shown = ChoiceIn(variants, index);
        if (shown != kNoChoice && variants[shown]) variants[shown]->Owner().SetActive(true);
        return shown;
    }

    /// The first such part below this manager; a new child of that name carries one when there is none.
    template <class Part>
    Part& FindOrAdd(Ref<Part>& cached, const char* name) {
        if (!cached) cached = Owner().GetInChildren<Part>(Inactive::Include);
        if (!cached) cached = Owner().AddChild(name).Add<Part>();
        return *cached;
    }

private:
    VEXO_Customizer* CustomizerOrError();
};

}  // namespace ll
