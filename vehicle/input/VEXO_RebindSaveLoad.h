#pragma once

namespace ll {

/// Keeps the player's binding overrides in the store, under "rebinds".
struct VEXO_RebindSaveLoad {
    static void Save();
    /// Replaces all overrides with the stored ones. Absent, empty or unreadable text changes nothing.
    static void Load();
};

}  // namespace ll
