#pragma once

#include "platform/render/detail/Gl.h"

namespace ll::render {

/// Each kind up to Textured can do all that those before it can, and costs more a pixel. Matt ones cannot blend or
/// glow.
enum class SurfaceKind { Matt, Glossy, Textured, Unlit, Decal, Count };

/// The program that shades meshes, in one of its variants.
struct SurfaceShader {
    SurfaceShader(SurfaceKind kind, bool lamplit, const std::string& preamble);

    Program program;
    GLint uToClip;
    GLint uPose;
    GLint uToDecal;
    GLint uLamps;
    GLint uColor;
    GLint uGlow;    ///< rgb: linear emission; a: gloss
    GLint uFinish;  ///< x: share of fog; y: 1 hides what is behind, 0 adds to it; z: least alpha; w: 1 when lit
};

}  // namespace ll::render
