#pragma once

#include <array>
#include <vector>

#include "platform/render/detail/View.h"

namespace ll::render {

/// What the occluders that cover most of the view hide this frame. Each hides the space that its rectangle shadows
/// from the eye, so only what lies wholly inside one of those is hidden.
class Occlusion {
public:
    /// Hides nothing.
    Occlusion() = default;
    explicit Occlusion(const View& view);

    bool Hides(const Box& box) const;

private:
    /// The rectangle's plane and the four planes through the eye and its sides, each facing into the hidden space.
    using Volume = std::array<Vec4, 5>;

    std::vector<Volume> volumes;
};

}  // namespace ll::render
