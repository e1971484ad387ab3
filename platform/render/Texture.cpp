/*
 * Reads and writes single pixels of a picture held as bytes, and saves the whole as a PNG.
 * Channels run from 0 to 1 for callers and from 0 to 255 in the bytes. Edits leave the revision as
 * it is until MarkChanged is called.
 */
#include "platform/render/Texture.h"

#include <fstream>

#include <stb_image_write.h>

namespace ll {
namespace {

int BytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba ? 4 : 1;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

}  // namespace

Texture::Texture(int pixelsWide, int pixelsHigh, Format pixelFormat)
    : width(pixelsWide),
      height(pixelsHigh),
      format(pixelFormat),
      bytes(static_cast<std::size_t>(width) * height * BytesPerPixel(format)) {}

// Needs x below the width: at() checks only the final index, so in a picture 4 wide (4, 0) means
// (0, 1).
Color Texture::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at((y * width + x) * BytesPerPixel(format));
    if (format == Format::Alpha) return kWhite.WithAlpha(pixel[0] / 255.0f);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& color) {
    std::uint8_t* pixel = &bytes.at((y * width + x) * BytesPerPixel(format));
    if (format == Format::Rgba) {
        // Steps past the three colours, so that the write below lands on alpha, the only byte of
        // the other format.
        for (const float channel : {color.r, color.g, color.b}) *pixel++ = ToByte(channel);
    }
    *pixel = ToByte(color.a);
}

bool Texture::SavePng(const std::string& path) const {
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // A PNG starts with its top row, which is our last.
    const int stride = width * BytesPerPixel(format);
    // For 2x3 Rgba pixels the stride is 8 and this is byte 16 of 24; the negative stride walks
    // back to 0.
    const std::uint8_t* topRow = bytes.data() + bytes.size() - stride;
    if (!stbi_write_png_to_func(write, &file, width, height, BytesPerPixel(format), topRow, -stride)) return false;
    // Closing flushes what is still buffered, so a write that fails only then shows in good().
    file.close();
    return file.good();
}

}  // namespace ll
