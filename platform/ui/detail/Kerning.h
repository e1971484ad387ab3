#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ll {

/// The pair adjustments of an OpenType font's 'kern' feature, read once from its GPOS table: pairs of single glyphs
/// and pairs of glyph classes. FreeType reads only the old 'kern' table, which Inter does not have.
class Kerning {
public:
    Kerning() = default;
    /// `file` is the whole font. A missing or damaged table leaves no pairs.
    explicit Kerning(std::string_view file);

    /// How much closer (below 0) or further the right glyph is drawn, in font units.
    int Between(std::uint16_t left, std::uint16_t right) const;
    bool IsEmpty() const { return lookups.empty(); }

private:
    using GlyphMap = std::unordered_map<std::uint16_t, std::uint16_t>;
    struct Subtable {
        /// Glyph pairs, by left glyph << 16 | right glyph.
        std::unordered_map<std::uint32_t, std::int16_t> pairs;
        /// Class pairs: the left glyph must be covered; a glyph that no class lists is in class 0.
        bool byClass = false;
        GlyphMap covered;
        GlyphMap leftClasses;
        GlyphMap rightClasses;
        int rightClassCount = 0;
        std::vector<std::int16_t> classPairs;
    };
    /// A lookup applies its first subtable that holds the pair; lookups add up.
    using Lookup = std::vector<Subtable>;

    void Read(std::string_view file);

    std::vector<Lookup> lookups;
};

}  // namespace ll
