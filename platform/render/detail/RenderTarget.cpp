/*
 * Owns a framebuffer with its colour and optional depth storage, to be drawn into, copied or read
 * back. The constructor fixes size and sample count for good, so a change of either takes a new
 * target.
 */
#include "platform/render/detail/RenderTarget.h"

#include <stdexcept>

#include <fmt/core.h>

namespace ll::render {

RenderTarget::RenderTarget(glm::ivec2 pixels, int samplesWanted, Depth depth) : size(pixels), samples(samplesWanted) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [this](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // Zero samples means plain storage, which matches the texture used below. Colour and depth
        // must agree in sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    if (samples > 1) {
        attach(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindAsTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    if (depth == Depth::With) attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Copies pixel for pixel, which also merges the samples when there are several. The destination
// stays bound for drawing.
void RenderTarget::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a target with one sample, as glReadPixels fails on a multisampled framebuffer. Leaves this
// target bound.
Texture RenderTarget::Read() const {
    Texture picture(size.x, size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // Blending may leave any alpha behind, so every fourth byte is overwritten.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

}  // namespace ll::render
