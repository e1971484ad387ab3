#pragma once

#include "platform/render/Texture.h"
#include "platform/render/detail/Gl.h"

namespace ll::render {

/// A picture to draw into. With one sample a pixel it is also a texture.
class RenderTarget {
public:
    enum class Depth : bool { Without, With };

    RenderTarget(glm::ivec2 pixels, int samplesWanted, Depth depth);

    bool Matches(glm::ivec2 pixels, int samplesWanted) const { return size == pixels && samples == samplesWanted; }
    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }
    GLuint Framebuffer() const { return framebuffer; }
    void Bind() const;
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, colorTexture); }
    void CopyTo(GLuint destination) const;
    /// Opaque.
    Texture Read() const;

private:
    glm::ivec2 size;
    int samples;
    GlFramebuffer framebuffer;
    GlTexture colorTexture;
    GlRenderbuffer colorSamples;
    GlRenderbuffer depthAndStencil;
};

}  // namespace ll::render
