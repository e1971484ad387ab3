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
    void Present() const;

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace ll
