#pragma once

#include "platform/render/detail/RenderTarget.h"

namespace ll::render {

/// Smooths a finished picture by blurring along its edges. In software that costs a quarter of what more samples do.
class EdgeFilter {
public:
    EdgeFilter();

    /// Into the bound framebuffer, which has the same size.
    void Draw(const RenderTarget& picture) const;

private:
    Program program;
};

}  // namespace ll::render
