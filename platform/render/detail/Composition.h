#pragma once

#include "platform/render/detail/RenderTarget.h"

namespace ll::render {

/// Puts a finished picture into the bound framebuffer, with the widgets' layer over it. Blending that layer in here
/// instead of painting the widgets onto the picture lets a frame be composed on another thread, while the next one is
/// drawn.
class Composition {
public:
    Composition();

    /// `overlay` holds premultiplied colours over a clear background, of the picture's size. Smoothing the picture's
    /// edges by blurring along them costs a software rasteriser a quarter of what more samples do.
    void Draw(const RenderTarget& picture, const RenderTarget& overlay, bool smoothsEdges) const;

private:
    Program plain;
    Program smoothing;
};

}  // namespace ll::render
