/*
 * Drives a World from SDL's events and the steady clock until it is asked to quit. Each turn of
 * Run hands the events to the world and the input, runs and draws a frame unless the window is
 * hidden, then sleeps out the rest of the frame's time. Hiding the window also pauses the world.
 */
#include "platform/host/Host.h"

#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Quality.h"

namespace ll {
namespace {

using Seconds = std::chrono::duration<double>;

/// How often a hidden window looks for events.
constexpr int kHiddenFrameRate = 20;

}  // namespace

Host::Host(const std::string& title, Vec2 windowSize) : window(title, windowSize, Window::Kind::OnScreen) {
    if (!Renderer::IsSoftware()) return;
    try {
        // If this construction throws, presenter stays empty, and Draw takes the path without it.
        presenter.emplace(window);
        presenter->Run([this] { window.WaitForScreen(); });
    } catch (const std::runtime_error&) {
        // Then this thread presents too, as with a graphics card.
    }
}

void Host::Run(World& world) {
    if (!Renderer::IsSoftware()) Quality::SetLevel(Quality::kHigh);
    SdlInput input;
    Clock::time_point lastFrame = Clock::now();
    while (!world.QuitRequested()) {
        const Clock::time_point frameStart = Clock::now();
        world.SetScreenSize(window.PixelSize());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event, world);
            input.Handle(event, window.Size());
        }
        if (!hidden) {
            world.RunFrame(Seconds(frameStart - lastFrame).count());
            input.ApplyCursor();
            // The window keeps the last scene's picture until the new one has started.
            if (!world.ChangedSceneInLastFrame()) Draw();
        }
        // Moves on while hidden too, so the first frame after a return covers about one hidden
        // turn, 0.05 s at 20 a second, and not the whole time away.
        lastFrame = frameStart;
        WaitForNextFrame(frameStart);
    }
}

void Host::Draw() {
    const auto show = [this] { window.Present(); };
    presenter ? renderer.DrawToWindow(*presenter, show) : renderer.DrawToWindow(show);
}

void Host::Handle(const SDL_Event& event, World& world) {
    const auto setHidden = [&](bool isHidden) { world.SetPaused(hidden = isHidden); };
    // SDL turns SIGINT and SIGTERM into this event too.
    if (event.type == SDL_QUIT) world.RequestQuit();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) setHidden(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) setHidden(false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setHidden(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setHidden(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return world.SetFocused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return world.SetScreenSize(window.PixelSize());
    }
}

void Host::WaitForNextFrame(Clock::time_point frameStart) const {
    const int frameRate = hidden ? kHiddenFrameRate : Time::TargetFrameRate();
    // Measured from the frame's start, so the work counts: at 60 a second, 10 ms of work leaves
    // about 6.7 ms of sleep, and a frame that overruns does not sleep at all. With a rate of 0 or
    // less there is no wait here.
    if (frameRate > 0) std::this_thread::sleep_until(frameStart + Seconds(1.0 / frameRate));
}

}  // namespace ll
