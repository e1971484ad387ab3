#pragma once

#include <functional>
#include <memory>

#include "platform/render/ContextThread.h"
#include "platform/render/Texture.h"

namespace ll {

/// Draws the current world through its main camera, at the world's screen size. It needs an OpenGL ES 3.0 context that
/// is current for all its life, and may serve one world after another.
class Renderer {
public:
    struct Statistics {
        std::size_t triangles = 0;  ///< of the scene's meshes, after culling
        std::size_t shadowTriangles = 0;
        std::size_t meshDraws = 0;
        std::size_t meshesHeld = 0;  ///< on the graphics card
    };

    Renderer();
    ~Renderer();

    /// Draws a frame into the window and calls `show` to put the frame before it on the screen, once the new one's
    /// shadows are laid. A software rasteriser finishes the old picture meanwhile, where it would otherwise keep the
    /// drawing thread waiting at the end of each frame. Nothing is shown on the first call.
    void DrawToWindow(const std::function<void()>& show);
    /// Draws a frame and leaves `presenter` to compose it in the window and call `show`, while the caller goes on to
    /// the next. A software driver sets up triangles on the calling thread and fills them in on its own threads, and
    /// this way the drawing thread never waits for them to finish a picture. Wait for the presenter before this
    /// renderer draws in any other way.
    void DrawToWindow(ContextThread& presenter, std::function<void()> show);
    /// The same off screen: `show` is handed the frame before, read back.
    void DrawToPictures(const std::function<void(const Texture&)>& show);
    /// One whole picture.
    Texture DrawToPicture();

    /// Of the last frame drawn.
    Statistics GetStatistics() const;
    /// Whether the processor does the graphics card's work.
    static bool IsSoftware();

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace ll
