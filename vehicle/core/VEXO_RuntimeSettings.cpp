/*
 * Keeps the changeable copies of the settings assets together in one service of the world. The
 * getters share CopyOf, which copies the asset at the first read and hands out that same copy from
 * then on.
 */
#include "vehicle/core/VEXO_RuntimeSettings.h"

#include <optional>

#include "platform/core/World.h"
#include "vehicle/core/VEXO_ChangableWheels.h"
#include "vehicle/core/VEXO_GroundMaterials.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

struct RuntimeCopies {
    std::optional<VEXO_Settings> settings;
    std::optional<VEXO_GroundMaterials> groundMaterials;
    std::optional<VEXO_ChangableWheels> changableWheels;
    VEXO_Settings defaults;
};

template <class Asset>
Asset* CopyOf(std::optional<Asset>& copy) {
    if (!copy) {
        // A missing asset leaves the optional empty, so the next read looks for it again.
        if (const Asset* shipped = Asset::Instance()) copy = *shipped;
    }
    return copy ? &*copy : nullptr;
}

}  // namespace

VEXO_Settings* VEXO_RuntimeSettings::VEXOSettingsInstance() {
    return CopyOf(Service<RuntimeCopies>().settings);
}

VEXO_GroundMaterials* VEXO_RuntimeSettings::VEXOGroundMaterialsInstance() {
    return CopyOf(Service<RuntimeCopies>().groundMaterials);
}

VEXO_ChangableWheels* VEXO_RuntimeSettings::VEXOChangableWheelsInstance() {
    return CopyOf(Service<RuntimeCopies>().changableWheels);
}

VEXO_Settings& VEXO_RuntimeSettings::VEXOSettingsOrDefaults() {
    VEXO_Settings* settings = VEXOSettingsInstance();
    return settings ? *settings : Service<RuntimeCopies>().defaults;
}

void VEXO_RuntimeSettings::Clear() {
    // This renews the defaults as well, dropping changes made to them. Pointers to the earlier
    // copies must not be used after this.
    Service<RuntimeCopies>() = {};
}

}  // namespace ll
