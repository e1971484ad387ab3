#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/ui/UiRect.h"

namespace ll {

class Icon;
struct Bitmap;

/// Letters and icons, each rastered at its first use in a size and packed in rows on shared pages.
class Atlas {
public:
    /// Sizes are rounded to this, and nothing is rastered larger than the limit.
    static constexpr float kSizeStep = 0.5f;
    static constexpr float kLargest = 640;
    /// A letter is rastered at this many offsets within a pixel, which keeps the gaps in a word even.
    static constexpr int kShifts = 3;

    struct Entry {
        SharedTexture page;  ///< null for a blank
        Rect uv;
        Rect pixels;  ///< from the pen
    };

    explicit Atlas(bool withMipmaps) : mipmaps(withMipmaps) {}

    /// Both are valid until the next call.
    const Entry& Letter(char32_t letter, bool bold, float pixelSize, int shift);
    const Entry& Symbol(const std::shared_ptr<const Icon>& icon, int pixelSize);
    /// Full cover, on the page that letters go to now, so that shapes and the words on them are drawn in one call.
    /// Its `uv` is a single point.
    Entry Solid();

private:
    Entry Pack(const Bitmap& bitmap);
    void StartPage();

    bool mipmaps;
    std::unordered_map<std::uint64_t, Entry> letters;
    std::map<std::pair<std::shared_ptr<const Icon>, int>, Entry> symbols;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    int rowX = 0;
    int rowY = 0;
    int rowHeight = 0;
};

}  // namespace ll
