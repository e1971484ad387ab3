#pragma once

#include <span>

#include "platform/render/detail/Lamps.h"

namespace ll::render {

/// What the surfaces' shaders know of the frame; mirrors the block in kGlsl.
struct FrameUniforms {
    static constexpr int kMaxLamps = 8;
    static constexpr const char* kGlsl = R"(
layout(std140) uniform Frame {
    mat4 toShadowMap;
    vec4 lampPlaces[8];
    vec4 lampCones[8];
    vec4 lampColors[8];
    float shadowLift;
};
)";

    explicit FrameUniforms(std::span<const Lamp> lamps) {
        for (int i = 0; i < kMaxLamps && i < std::ssize(lamps); ++i) {
            lampPlaces[i] = {lamps[i].place, 1 / Square(lamps[i].range)};
            lampCones[i] = lamps[i].cone;
            lampColors[i] = {lamps[i].color, 0};
        }
    }

    Mat4 toShadowMap{1};
    Vec4 lampPlaces[kMaxLamps];  ///< w: 1 / range^2
    Vec4 lampCones[kMaxLamps];
    Vec4 lampColors[kMaxLamps];
    float shadowLift = 0;  ///< m along its normal from which a surface looks up its shadow
    Vec3 padding;
};

}  // namespace ll::render
