#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/host/SharedContextThread.h"
#include "platform/host/Window.h"
#include "platform/render/Renderer.h"

union SDL_Event;

namespace ll {

class World;

/// Runs a world in a window, on the wall clock.
class Host {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES.
    Host(const std::string& title, Vec2 windowSize);

    Vec2 ScreenSize() const { return window.PixelSize(); }

    /// Returns when the window is closed, the process is asked to end, or the world asks to quit.
    void Run(World& world);

private:
    using Clock = std::chrono::steady_clock;

    void Draw();
    void Handle(const SDL_Event& event, World& world);
    void WaitForNextFrame(Clock::time_point frameStart) const;

    Window window;
    Renderer renderer;
    /// In software only, where the drawing thread sets up every triangle.
    std::optional<SharedContextThread> presenter;
    bool hidden = false;
};

}  // namespace ll
