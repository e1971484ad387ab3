#pragma once

#include <string>
#include <vector>

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// The demo launcher. The first one lasts for the whole run, so every demo has a way back to it.
class VEXO_DemoAIO : public VEXO_GenericComponent {
public:
    static inline Ref<VEXO_DemoAIO> Instance;

    Ref<Object> content;  ///< the menu
    Ref<Object> loading;
    Ref<Object> credits;
    Ref<Object> back;

    /// Buttons for the scenes of add-ons that this build lacks, and for each group the notice that says so.
    std::vector<Ref<Object>> addonButtons1, addonButtons2, addonButtons3;
    Ref<Object> addonInfo1, addonInfo2, addonInfo3;

    /// A path that leads to no scene logs an error and changes nothing.
    void LoadScene(const std::string& path);

    void OnCreate() override;
    void OnStart() override;
};

/// A button that has the launcher open a demo.
class VEXO_UI_SceneSelector : public VEXO_UIComponent {
public:
    /// 9 to 16 belong to add-ons, and do nothing.
    enum class DemoScene {
        AIO,
        City,
        CitySelectVehicle,
        Damage,
        Transport,
        Blank,
        BlankAPI,
        BlankCustomization,
        BlankOverrideInputs,
        CityAI = 17
    };

    DemoScene demoScene = DemoScene::AIO;
    std::string sceneIndex;  ///< a note for templates

    void OnClick();
};

}  // namespace ll
