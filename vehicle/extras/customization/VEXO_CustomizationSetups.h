/*
 * Declares a settings asset with a resource name and one template field for each panel, and holds
 * no logic of its own.
 */
#pragma once

#include "platform/core/Template.h"
#include "vehicle/core/SettingsAsset.h"

namespace ll {

/// The templates of the eight customization panels.
struct VEXO_CustomizationSetups : SettingsAsset<VEXO_CustomizationSetups> {
    static constexpr const char* kResourceName = "VEXO_CustomizationSetups";

    Template<> customization;
    Template<> decals;
    Template<> neons;
    Template<> paints;
    Template<> sirens;
    Template<> spoilers;
    Template<> upgrades;
    Template<> wheels;
};

}  // namespace ll
