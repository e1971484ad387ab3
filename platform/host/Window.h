#pragma once

#include <string>

#include "platform/math/Vector.h"

struct SDL_Window;

namespace ll {

/// A resizable window with a current OpenGL ES 3.0 context.
class Window {
public:
    enum class Kind {
        OnScreen,
        OffScreen,  ///< needs no display
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES.
    Window(const std::string& title, Vec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units that pointer events use; on a dense screen each is several pixels.
    Vec2 Size() const;
    Vec2 PixelSize() const;

    void MakeCurrent() const;
    /// A context for this window that shares the objects of the one current on the calling thread, which stays
    /// current, for another thread to make current. The caller deletes it before the window closes.
    void* NewSharedContext() const;
    /// With this window, on the calling thread; null makes none current. EGL lets a window be current on one thread
    /// only.
    bool MakeCurrent(void* sharedContext) const;
    void DeleteContext(void* sharedContext) const;
    void Present() const;
    /// Makes `Present` wait for the screen's refresh, with the calling thread's context.
    void WaitForScreen() const;

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace ll
