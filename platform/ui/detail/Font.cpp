/*
 * Measures and rasters letters through FreeType, with one shared face behind each weight. Advance
 * and Kern divide font units by the em, so their results hold at any size and are cached on first
 * use. Raster sets the pixel size on each call and caches nothing.
 */
#include "platform/ui/detail/Font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace ll {

namespace embedded {
std::string_view InterRegular();
std::string_view InterBold();
}  // namespace embedded

namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

Font& Font::Get(bool bold) {
    static Font regularFont(embedded::InterRegular());
    static Font boldFont(embedded::InterBold());
    return bold ? boldFont : regularFont;
}

Font::Font(std::string_view file) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    // FreeType reads these bytes in place and does not copy them, so they must outlive the face.
    if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, bytes, std::ssize(file), 0, &face)) {
        throw std::runtime_error("The built-in font cannot be read.");
    }
    kerning = Kerning(file);
}

Font::~Font() {
    // This frees the face too, since it belongs to the library.
    FT_Done_FreeType(library);
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    FT_Fixed advance = 0;
    // Unscaled advances come in font units: 1280 at 2048 units per em gives 0.625. A letter that
    // fails stays cached as 0.
    if (isNew && !FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance)) {
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry->second;
}

float Font::Kern(char32_t left, char32_t right) {
    const auto [entry, isNew] = kerns.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && !kerning.IsEmpty()) {
        const auto glyph = [this](char32_t letter) {
            return static_cast<std::uint16_t>(FT_Get_Char_Index(face, letter));
        };
        entry->second = static_cast<float>(kerning.Between(glyph(left), glyph(right))) / face->units_per_EM;
    }
    return entry->second;
}

Bitmap Font::Raster(char32_t letter, float pixelSize, float shift) {
    // Light hinting sharpens the horizontal edges and leaves the widths alone.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) || FT_Load_Char(face, letter, FT_LOAD_TARGET_LIGHT)) {
        return {};
    }
    const FT_GlyphSlot glyph = face->glyph;
    // Moving the outline after hinting but before rendering puts the shift into the coverage; a
    // third of a pixel becomes 21 of 64.
    FT_Outline_Translate(&glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL)) return {};

    Bitmap bitmap{static_cast<int>(glyph->bitmap.width), static_cast<int>(glyph->bitmap.rows)};
    // The top is measured up from the baseline: a top of 9 with 12 rows puts the bottom at -3.
    bitmap.offset = {glyph->bitmap_left, glyph->bitmap_top - bitmap.height};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie a pitch apart, which may exceed the width, so they are copied one by one.
        const std::uint8_t* row = glyph->bitmap.buffer + y * glyph->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace ll
