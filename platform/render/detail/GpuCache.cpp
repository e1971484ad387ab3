/*
 * Turns textures into premultiplied RGBA8 on the graphics card and binds them, with a white one in
 * place of any that is null or empty.
 */
#include "platform/render/detail/GpuCache.h"

namespace ll::render {
namespace {

std::vector<std::uint8_t> PremultipliedRgba(const Texture& texture) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(texture.width) * texture.height * 4);
    if (texture.format == Texture::Format::Alpha) {
        // The lone alpha byte goes into all four channels, which makes white already multiplied by
        // it.
        for (std::size_t i = 0; i < rgba.size(); i += 4) std::fill_n(&rgba[i], 4, texture.bytes[i / 4]);
        return rgba;
    }
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3] = texture.bytes[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 100 at an alpha of 130 gives 51, where plain
            // division would give 50.
            rgba[channel] = static_cast<std::uint8_t>((texture.bytes[channel] * alpha + 127) / 255);
        }
    }
    return rgba;
}

// The static holds its reference for good, so FreeUnused never drops the upload.
const SharedTexture& White() {
    static const SharedTexture white = [] {
        Texture texture(2, 2);
        std::ranges::fill(texture.bytes, 255);
        texture.mipmaps = false;
        return Share(std::move(texture));
    }();
    return white;
}

}  // namespace

void GpuTexture::Upload(const Texture& texture) {
    // One format for all: a software driver compiles its shaders anew for each that it meets.
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PremultipliedRgba(texture).data());
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A mipmap filter on a texture without mipmaps would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuCache::Bind(const SharedTexture& texture) {
    textures.Of(texture && !texture->bytes.empty() ? texture : White()).Bind();
}

void GpuCache::FreeUnused() {
    meshes.FreeUnused();
    // Freeing an entry deletes its GL texture, so the context must be current.
    textures.FreeUnused();
}

}  // namespace ll::render
