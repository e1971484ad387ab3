#include "platform/host/Screenshot.h"

#include <optional>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/host/SharedContextThread.h"
#include "platform/host/Window.h"

namespace ll {
namespace {

/// Gives the world another screen size while it lives.
class BorrowedScreen {
public:
    explicit BorrowedScreen(Vec2 size) : usualSize(World::Current().ScreenSize()) {
        World::Current().SetScreenSize(size);
    }
    ~BorrowedScreen() { World::Current().SetScreenSize(usualSize); }

private:
    Vec2 usualSize;
};

struct Studio {
    Window window{"", {16, 16}, Window::Kind::OffScreen};
    Renderer renderer;
    /// What the presenter draws into, as large as a window.
    std::optional<Window> stage;
    std::optional<SharedContextThread> presenter;
};

Studio& TheStudio() {
    // Never destroyed: by the time statics are, the driver may have shut down.
    static Studio* const studio = new Studio;
    studio->window.MakeCurrent();
    return *studio;
}

}  // namespace

Renderer& OffScreenRenderer() {
    return TheStudio().renderer;
}

ContextThread* OffScreenPresenter() {
    Studio& studio = TheStudio();
    if (!studio.stage) {
        studio.stage.emplace("", Vec2(1280, 720), Window::Kind::OffScreen);
        studio.window.MakeCurrent();
        try {
            studio.presenter.emplace(*studio.stage);
        } catch (const std::runtime_error&) {
        }
    }
    return studio.presenter ? &*studio.presenter : nullptr;
}

Texture TakeScreenshot(int width, int height) {
    const BorrowedScreen screen(width > 0 && height > 0 ? Vec2(width, height) : World::Current().ScreenSize());
    return OffScreenRenderer().DrawToPicture();
}

void SaveScreenshot(const std::string& path, int width, int height) {
    if (!TakeScreenshot(width, height).SavePng(path)) throw std::runtime_error("Could not write " + path);
}

}  // namespace ll
