/*
 * Opens demo scenes from a launcher that outlives scene changes. A click runs from OnClick through
 * PathOf to LoadScene on the shared Instance, which OnCreate has to set first. LoadScene shows the
 * loading object and starts the load; the handler added in OnStart hides it once the scene has
 * changed.
 */
#include "vehicle/extras/demo/VEXO_DemoAIO.h"

#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Button.h"
#include "vehicle/core/VEXO_DemoScenes.h"

namespace ll {
namespace {

// Entries that are null or have no Button are skipped. The notice is shown even when the list is
// empty.
void MarkAbsent(const std::vector<Ref<Object>>& buttons, Object* notice) {
    for (const Object* object : buttons) {
        if (Button* button = object ? object->Get<Button>() : nullptr) button->interactable = false;
    }
    if (notice) notice->SetActive(true);
}

const std::string* PathOf(VEXO_UI_SceneSelector::DemoScene demo, const VEXO_DemoScenes& scenes) {
    using enum VEXO_UI_SceneSelector::DemoScene;
    switch (demo) {
        case AIO: return &scenes.path_city_AIO;
        case City: return &scenes.path_demo_City;
        case CitySelectVehicle: return &scenes.path_demo_CarSelection;
        case Damage: return &scenes.path_demo_Damage;
        case Transport: return &scenes.path_demo_Transport;
        case Blank: return &scenes.path_demo_BlankMobile;
        case BlankAPI: return &scenes.path_demo_APIBlank;
        case BlankCustomization: return &scenes.path_demo_Customization;
        case BlankOverrideInputs: return &scenes.path_demo_OverrideInputs;
        case CityAI: return &scenes.path_demo_CityWithAI;
    }
    // Reached by values without a case, such as 9 to 16. The null makes OnClick do nothing.
    return nullptr;
}

}  // namespace

void VEXO_DemoAIO::LoadScene(const std::string& path) {
    const int index = Scenes::IndexOf(path);
    // Checked before the loading object is shown, since only a scene change hides it again and
    // none would follow.
    if (index < 0) return Log::Error("There is no demo scene at '{}'.", path);
    loading->SetActive(true);
    Scenes::LoadAsync(index);

    const VEXO_DemoScenes* scenes = VEXO_DemoScenes::Instance();
    // Without the scene list this is false, so the back button is shown and the menu hidden.
    const bool isMenu = scenes && path == scenes->path_city_AIO;
    content->SetActive(isMenu);
    back->SetActive(!isMenu);
    credits->SetActive(isMenu);
}

void VEXO_DemoAIO::OnCreate() {
    // A later launcher, such as one that comes with the menu scene when it loads again, removes
    // itself here and leaves Instance pointing to the first.
    if (Instance) return Owner().Destroy();
    Instance = this;
    Owner().KeepAcrossScenes();
    if (VEXO_DemoScenes* scenes = VEXO_DemoScenes::Instance()) scenes->GetPaths();
}

void VEXO_DemoAIO::OnStart() {
    Scenes::OnSceneChanged().Add(this, [this] { loading->SetActive(false); });
    MarkAbsent(addonButtons1, addonInfo1);
    MarkAbsent(addonButtons2, addonInfo2);
    MarkAbsent(addonButtons3, addonInfo3);
}

void VEXO_UI_SceneSelector::OnClick() {
    const VEXO_DemoScenes* scenes = VEXO_DemoScenes::Instance();
    const std::string* path = scenes ? PathOf(demoScene, *scenes) : nullptr;
    if (path && VEXO_DemoAIO::Instance) VEXO_DemoAIO::Instance->LoadScene(*path);
}

}  // namespace ll
