#include "vehicle/core/VEXO_DemoScenes.h"

#include "vehicle/core/VEXO_GetAssetPath.h"

namespace ll {

void VEXO_DemoScenes::GetPaths() {
    for (DemoScene& demo : scenes) demo.path = VEXO_GetAssetPath::GetAssetPath(nullptr);
}

void VEXO_DemoScenes::Clean() {
    for (DemoScene& demo : scenes) demo = {};
}

}  // namespace ll
