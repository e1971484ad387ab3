#pragma once

#include <span>

#include "platform/render/detail/Gl.h"

namespace ll {
struct Atmosphere;
}

namespace ll::render {

struct Lamp;

/// What every shader knows of the frame; mirrors the block `Frame` in CommonGlsl. Light is linear, while the colours of
/// sky and fog are as they show on the screen.
struct FrameUniforms {
    static constexpr int kMaxLamps = 8;

    FrameUniforms(const Atmosphere& atmosphere, std::span<const Lamp> lamps);

    Mat4 toShadowMap{1};
    Vec4 towardsSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 zenith;
    Vec4 horizon;
    Vec4 sunGlow;
    Vec2 shadowTexel;
    float shadowLift = 0;  ///< m along its normal from which a surface looks up its shadow
    float shoulder = 0;    ///< 1 rolls highlights off, 0 clips them
    float fogStart = 0;
    float fogRate = 0;
    int lampCount = 0;
    int padding = 0;
    Vec4 lampPlaces[kMaxLamps];  ///< w: 1 / range^2
    Vec4 lampCones[kMaxLamps];
    Vec4 lampColors[kMaxLamps];
};

/// Precision, the block `Frame`, and the functions for sky, fog and tone that the passes share.
const char* CommonGlsl();

}  // namespace ll::render
