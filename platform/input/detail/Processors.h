#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace ll {

/// "Name(a=1,b=2)": how composites, processors and interactions are written.
struct NameAndParameters {
    std::string name;
    std::map<std::string, float> parameters;

    /// Entries are separated by ';' or ','.
    static std::vector<NameAndParameters> ParseList(std::string_view text);
    float Parameter(const std::string& parameter, float fallback) const;
};

/// Changes a value on its way from a control to an action. One of one dimension is in x.
using Processor = std::function<Vec2(Vec2)>;

/// A processor that is not known is left out, with a warning.
std::vector<Processor> ParseProcessors(std::string_view text);

/// Zero up to a small deflection and full just short of the rim, as a worn stick needs.
float RemoveDeadZone(float deflection);

}  // namespace ll
