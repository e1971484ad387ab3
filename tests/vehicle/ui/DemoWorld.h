/*
 * Gives tests a running demo scene and short calls to act on it. The constructor installs the
 * content before it loads the scene, then runs five frames so that a test starts with the scene
 * under way.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "platform/core/Scenes.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"

namespace ll {

/// A real demo scene, worked through its widgets.
class DemoWorld : public TestWorld {
public:
    explicit DemoWorld(std::string_view scene, WorldOptions options = {}) : TestWorld(std::move(options)) {
        InstallContent();
        Scenes::Load(scene);
        RunFrames(5);
    }

    // Null while no car is active. Looked up at each call, so it follows a swap or a restart.
    static VEXO_CarController* Player() { return VEXO_SceneManager::Instance().activePlayerVehicle; }
    static VEXO_UIManager& Hud() { return *VEXO_UIManager::Instance(); }

    template <class T>
    static T& Widget(std::string_view name) {
        return Ref<Object>(hands::FindWidget(name))->Require<T>();
    }

    static void Click(std::initializer_list<std::string_view> names) {
        // A failed click is reported by name, and the remaining names are still clicked.
        for (const std::string_view name : names) EXPECT_TRUE(hands::ClickWidget(name)) << name;
    }

    static void Choose(std::string_view dropdown, int index) { hands::Choose(Widget<Dropdown>(dropdown), index); }

    void HoldFor(Key key, double seconds) {
        hands::Hold(key);
        RunSeconds(seconds);
        hands::Release(key);
    }
};

}  // namespace ll
