#include "platform/ui/detail/Atlas.h"

#include "platform/ui/Icon.h"
#include "platform/ui/detail/Font.h"

namespace ll {
namespace {

constexpr int kPageSize = 1024;
/// Resizing the window leaves sizes behind that nobody shows any more; at this many pages the atlas starts afresh.
constexpr int kMaxPages = 12;
/// The solid block in each page's corner, texels a side. Mipmaps halve it at each level, and at the last levels that a
/// canvas is seen at it must still be whole.
constexpr int kSolidSide = 4, kSolidSideMipmapped = 32;

}  // namespace

const Atlas::Entry& Atlas::Letter(char32_t letter, bool bold, float pixelSize, int shift) {
    const std::uint64_t variant = (std::lround(pixelSize / kSizeStep) * kShifts + shift) * 2 + bold;
    const std::uint64_t key = variant << 32 | letter;
    if (const auto known = letters.find(key); known != letters.end()) return known->second;
    const Entry entry = Pack(Font::Get(bold).Raster(letter, pixelSize, static_cast<float>(shift) / kShifts));
    return letters[key] = entry;
}

const Atlas::Entry& Atlas::Symbol(const std::shared_ptr<const Icon>& icon, int pixelSize) {
    const auto key = std::pair(icon, pixelSize);
    if (const auto known = symbols.find(key); known != symbols.end()) return known->second;
    const Entry entry = Pack({pixelSize, pixelSize, {}, icon->Raster(pixelSize)});
    return symbols[key] = entry;
}

Atlas::Entry Atlas::Solid() {
    if (!page) StartPage();
    const Vec2 middle = Vec2(static_cast<float>(mipmaps ? kSolidSideMipmapped : kSolidSide) / 2 / kPageSize);
    return {page, {middle, middle}, {}};
}

Atlas::Entry Atlas::Pack(const Bitmap& bitmap) {
    // Mipmaps blend neighbours from further away.
    const int margin = mipmaps ? 6 : 1;
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) return {};

    if (rowX + width > kPageSize) {
        rowX = 0;
        rowY += std::exchange(rowHeight, 0);
    }
    if (!page || rowY + height > kPageSize) StartPage();

    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[(bitmap.height - 1 - y) * bitmap.width], bitmap.width,
                    &page->bytes[(rowY + margin + y) * kPageSize + rowX + margin]);
    }
    page->MarkChanged();

    // One clear pixel all round is drawn too, for a smooth edge when the picture is turned.
    const Vec2 corner = Vec2(rowX + margin, rowY + margin) - 1.0f;
    const Vec2 size = Vec2(bitmap.width, bitmap.height) + 2.0f;
    rowX += width;
    rowHeight = std::max(rowHeight, height);
    return {page,
            {corner / float{kPageSize}, (corner + size) / float{kPageSize}},
            {bitmap.offset - 1.0f, bitmap.offset - 1.0f + size}};
}

void Atlas::StartPage() {
    if (++pageCount > kMaxPages) {
        letters.clear();
        symbols.clear();
        pageCount = 1;
    }
    page = std::make_shared<Texture>(kPageSize, kPageSize, Texture::Format::Alpha);
    page->mipmaps = mipmaps;
    const int solid = mipmaps ? kSolidSideMipmapped : kSolidSide;
    for (int y = 0; y < solid; ++y) std::fill_n(&page->bytes[y * kPageSize], solid, std::uint8_t{255});
    rowX = rowHeight = solid;
    rowY = 0;
}

}  // namespace ll
