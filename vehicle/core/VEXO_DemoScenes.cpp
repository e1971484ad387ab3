/*
 * Fills in the path of each demo scene by looking up its name among the registered scenes.
 */
#include "vehicle/core/VEXO_DemoScenes.h"

#include "platform/core/Scenes.h"

namespace ll {
namespace {

// A negative index means that the name is not registered. The path is then empty, and GetPaths
// stores that over any earlier one.
std::string PathOf(const std::string& scene) {
    const int index = Scenes::IndexOf(scene);
    return index < 0 ? "" : Scenes::PathOf(index);
}

}  // namespace

void VEXO_DemoScenes::GetPaths() {
    path_city_AIO = PathOf(city_AIO);
    path_demo_City = PathOf(demo_City);
    path_demo_CityWithAI = PathOf(demo_CityWithAI);
    path_demo_CarSelection = PathOf(demo_CarSelection);
    path_demo_Damage = PathOf(demo_Damage);
    path_demo_Transport = PathOf(demo_Transport);
    path_demo_BlankMobile = PathOf(demo_BlankMobile);
    path_demo_APIBlank = PathOf(demo_APIBlank);
    path_demo_Customization = PathOf(demo_Customization);
    path_demo_OverrideInputs = PathOf(demo_OverrideInputs);
}

}  // namespace ll
