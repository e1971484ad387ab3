#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Rotation.h"

namespace ll {

class VEXO_Damage;

/// In the mesh's own space.
struct OriginalMeshVerts {
    std::vector<Vec3> meshVerts;

    bool operator==(const OriginalMeshVerts&) const = default;
};

/// A wheel collider's local pose.
struct OriginalWheelPos {
    Vec3 wheelPosition;
    Quat wheelRotation;

    bool operator==(const OriginalWheelPos&) const = default;
};

/// All that is saved of a car's damage. The lists run in the order of its meshes, wheels and lamps.
struct DamageData {
    std::vector<OriginalMeshVerts> originalMeshData;
    std::vector<OriginalMeshVerts> damagedMeshData;
    std::vector<OriginalWheelPos> originalWheelData;
    std::vector<OriginalWheelPos> damagedWheelData;
    std::vector<bool> lightData;  ///< which lamps are broken

    /// Copies the part's present state.
    void Initialize(const VEXO_Damage& damage);
    bool operator==(const DamageData&) const = default;
};

/// Compact, and every float reads back exactly. Safe on any thread, as is ParseDamageData.
std::string ToJson(const DamageData& record);

/// With neither a record nor a flaw, the text was not JSON at all.
struct ParsedDamageData {
    std::optional<DamageData> record;
    std::string flaw;
};
ParsedDamageData ParseDamageData(const std::string& text);

}  // namespace ll
