#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Revision.h"

namespace ll {

/// A picture in memory, sRGB with straight alpha. Pixel (0, 0) and uv (0, 0) are its bottom left corner.
struct Texture {
    enum class Format {
        Rgba,   ///< four bytes a pixel
        Alpha,  ///< one byte a pixel: the coverage of white, as for glyphs
    };

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    std::vector<std::uint8_t> bytes;  ///< row by row from the bottom, without padding
    bool repeats = false;
    bool mipmaps = true;  ///< stays smooth when drawn small; off for an atlas
    std::uint64_t revision = NextRevision();

    Texture() = default;
    /// Transparent all over.
    Texture(int pixelsWide, int pixelsHigh, Format pixelFormat = Format::Rgba);

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    /// Call after editing a texture that has been drawn.
    void MarkChanged() { revision = NextRevision(); }

    /// False when the file could not be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;
};

using SharedTexture = std::shared_ptr<const Texture>;

inline SharedTexture Share(Texture texture) {
    return std::make_shared<const Texture>(std::move(texture));
}

}  // namespace ll
