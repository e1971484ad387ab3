#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/detail/Kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ll {

/// Coverage, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    Vec2 offset;  ///< of the bottom left corner from the pen, pixels
    std::vector<std::uint8_t> coverage;
};

/// One weight of the embedded typeface. Main thread only.
class Font {
public:
    /// The height of a capital letter, in font sizes.
    static constexpr float kCapHeight = 0.727f;

    static Font& Get(bool bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// In font sizes.
    float Advance(char32_t letter);
    /// What is added to the left letter's advance when the right one follows it, in font sizes.
    float Kern(char32_t left, char32_t right);
    /// `shift` moves the letter right by a part of a pixel.
    Bitmap Raster(char32_t letter, float pixelSize, float shift);

private:
    explicit Font(std::string_view file);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
    Kerning kerning;
    std::unordered_map<std::uint64_t, float> kerns;
};

}  // namespace ll
