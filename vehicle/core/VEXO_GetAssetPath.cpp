#include "vehicle/core/VEXO_GetAssetPath.h"

namespace ll {

std::string VEXO_GetAssetPath::GetAssetPath(const Tracked* /*asset*/) {
    return "";
}

}  // namespace ll
