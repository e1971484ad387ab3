#pragma once

namespace ll {

struct VEXO_ChangableWheels;
struct VEXO_GroundMaterials;
struct VEXO_Settings;

/// The copies of the settings assets that a run reads and changes, so that the assets stay as they were shipped.
/// Each is made at its first read and lasts as long as the world; it is null while its asset is missing.
struct VEXO_RuntimeSettings {
    static VEXO_Settings* VEXOSettingsInstance();
    static VEXO_GroundMaterials* VEXOGroundMaterialsInstance();
    static VEXO_ChangableWheels* VEXOChangableWheelsInstance();

    /// The copy of the settings, or the construction defaults while there is none.
    static VEXO_Settings& VEXOSettingsOrDefaults();

    /// The next reads make new copies.
    static void Clear();
};

}  // namespace ll
