/*
 * Reads pair kerning out of a font's GPOS table into maps and arrays, then answers queries from
 * those alone. Read goes from the font's table directory to the 'kern' features, from these to the
 * lookups they name, and from each lookup to its pair subtables. Parsing goes through a
 * bounds-checked reader that throws on a read past the end, and the constructor turns that into an
 * empty result. Between then adds up what each lookup says about a pair.
 */
#include "platform/ui/detail/Kerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace ll {
namespace {

constexpr int kPairAdjustment = 2;
constexpr int kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x4;

// Thrown by Reader and caught in the Kerning constructor, so it does not reach callers.
struct Damaged {};

/// Big-endian numbers at byte offsets, each read checked against the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    std::uint16_t U16(std::size_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(Byte(at) << 8 | Byte(at + 1));
    }
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }
    std::string_view Tag(std::size_t at) const {
        Need(at, 4);
        return bytes.substr(at, 4);
    }
    // Offsets in the font count from the start of the table that holds them, so each table gets a
    // reader of its own. It still runs to the end of the file, not of the table.
    Reader From(std::size_t at) const {
        Need(at, 0);
        return Reader(bytes.substr(at));
    }

private:
    void Need(std::size_t at, std::size_t count) const {
        // The first test keeps the subtraction from wrapping below zero. With 10 bytes, reading 2
        // at 9 leaves 1 and throws.
        if (at > bytes.size() || bytes.size() - at < count) throw Damaged{};
    }
    unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(bytes[at]); }

    std::string_view bytes;
};

/// A value record holds two bytes for each bit of its format.
std::size_t ValueSize(std::uint16_t format) {
    return 2 * static_cast<std::size_t>(std::popcount(format));
}

/// The horizontal advance of a value record; the rest moves glyphs in ways a line of text has no use for.
std::int16_t XAdvance(const Reader& table, std::size_t at, std::uint16_t format) {
    if (!(format & kXAdvance)) return 0;
    // Fields are stored in the order of their bits, so the ones before the advance are those of
    // the lower bits. Format 0x5 has one of them, and the advance is read 2 bytes in.
    return table.S16(at + ValueSize(format & (kXAdvance - 1)));
}

/// Glyph to its index in the coverage table.
std::unordered_map<std::uint16_t, std::uint16_t> ReadCoverage(const Reader& table) {
    std::unordered_map<std::uint16_t, std::uint16_t> covered;
    const std::uint16_t format = table.U16(0);
    const std::uint16_t count = table.U16(2);
    for (std::uint16_t i = 0; i < count; ++i) {
        if (format == 1) {
            covered.emplace(table.U16(4 + 2 * i), i);
        } else if (format == 2) {
            const std::size_t range = 4 + 6 * std::size_t{i};
            const std::uint16_t first = table.U16(range);
            const std::uint16_t last = table.U16(range + 2);
            const std::uint16_t index = table.U16(range + 4);
            // The counter is wider than a glyph number, because a 16-bit one would wrap at a last
            // glyph of 65535 and never end. A range 40 to 42 with start index 7 gives glyph 42
            // index 9.
            for (unsigned glyph = first; glyph <= last; ++glyph) {
                covered.emplace(static_cast<std::uint16_t>(glyph), static_cast<std::uint16_t>(index + glyph - first));
            }
        }
    }
    return covered;
}

/// Glyph to its class; the glyphs left out are in class 0.
std::unordered_map<std::uint16_t, std::uint16_t> ReadClasses(const Reader& table) {
    std::unordered_map<std::uint16_t, std::uint16_t> classes;
    const std::uint16_t format = table.U16(0);
    if (format == 1) {
        const std::uint16_t first = table.U16(2);
        const std::uint16_t count = table.U16(4);
        for (std::uint16_t i = 0; i < count; ++i) {
            // Class 0 is not stored, since a glyph missing from the map already counts as class 0.
            if (const std::uint16_t value = table.U16(6 + 2 * i)) {
                classes.emplace(static_cast<std::uint16_t>(first + i), value);
            }
        }
    } else if (format == 2) {
        const std::uint16_t count = table.U16(2);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t range = 4 + 6 * std::size_t{i};
            const std::uint16_t first = table.U16(range);
            const std::uint16_t last = table.U16(range + 2);
            const std::uint16_t value = table.U16(range + 4);
            for (unsigned glyph = first; glyph <= last; ++glyph)
                classes.emplace(static_cast<std::uint16_t>(glyph), value);
        }
    }
    return classes;
}

}  // namespace

Kerning::Kerning(std::string_view file) {
    try {
        Read(file);
    } catch (const Damaged&) {
        // Read may have stored some lookups before it threw; dropping them makes the font count as
        // having no kerning instead of part of it.
        lookups.clear();
    }
}

void Kerning::Read(std::string_view file) {
    const Reader font(file);
    std::optional<Reader> gpos;
    for (std::uint16_t i = 0, count = font.U16(4); i < count; ++i) {
        // The directory's 16-byte records start at byte 12, and each holds its table's offset from
        // the start of the file at byte 8.
        const std::size_t record = 12 + 16 * std::size_t{i};
        if (font.Tag(record) == "GPOS") gpos = font.From(font.U32(record + 8));
    }
    if (!gpos) return;

    // The lookups that any script's 'kern' feature names, each once and in order.
    const Reader features = gpos->From(gpos->U16(6));
    std::vector<std::uint16_t> wanted;
    for (std::uint16_t i = 0, count = features.U16(0); i < count; ++i) {
        const std::size_t record = 2 + 6 * std::size_t{i};
        if (features.Tag(record) != "kern") continue;
        const Reader feature = features.From(features.U16(record + 4));
        for (std::uint16_t k = 0, indices = feature.U16(2); k < indices; ++k) wanted.push_back(feature.U16(4 + 2 * k));
    }
    // Several features can name the same lookup, and Between adds lookups up, so a repeat would
    // count its kerning twice. Sorting brings repeats together for unique: 4, 2, 4 becomes 2, 4.
    std::ranges::sort(wanted);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    const Reader lookupList = gpos->From(gpos->U16(8));
    for (const std::uint16_t index : wanted) {
        if (index >= lookupList.U16(0)) continue;
        const Reader lookup = lookupList.From(lookupList.U16(2 + 2 * index));
        Lookup& kept = lookups.emplace_back();
        for (std::uint16_t k = 0, count = lookup.U16(4); k < count; ++k) {
            Reader table = lookup.From(lookup.U16(6 + 2 * k));
            int type = lookup.U16(0);
            // An extension only wraps another subtable: it gives the real type and a 32-bit offset
            // counted from its own start. It must be unwrapped before the type is tested.
            if (type == kExtension) {
                type = table.U16(2);
                table = table.From(table.U32(4));
            }
            if (type != kPairAdjustment) continue;

            Subtable& subtable = kept.emplace_back();
            const auto covered = ReadCoverage(table.From(table.U16(2)));
            const std::uint16_t leftFormat = table.U16(4);
            const std::uint16_t rightFormat = table.U16(6);
            // The right glyph's values are not used, but their size is needed to step from one
            // record to the next.
            const std::size_t recordSize = ValueSize(leftFormat) + ValueSize(rightFormat);
            if (table.U16(0) == 1) {
                const std::uint16_t setCount = table.U16(8);
                for (const auto& [left, at] : covered) {
                    if (at >= setCount) continue;
                    // A left glyph's coverage index picks its set of pairs.
                    const Reader set = table.From(table.U16(10 + 2 * at));
                    for (std::uint16_t p = 0, pairs = set.U16(0); p < pairs; ++p) {
                        // A set is a count, then records of a right glyph and its values. With 2
                        // bytes of values, the third record starts at 2 + 4 * 2 = 10.
                        const std::size_t record = 2 + (2 + recordSize) * p;
                        // A pair that adjusts nothing is kept too: it overrides the classes of a later subtable.
                        subtable.pairs.emplace(std::uint32_t{left} << 16 | set.U16(record),
                                               XAdvance(set, record + 2, leftFormat));
                    }
                }
            } else if (table.U16(0) == 2) {
                subtable.byClass = true;
                subtable.covered = covered;
                subtable.leftClasses = ReadClasses(table.From(table.U16(8)));
                subtable.rightClasses = ReadClasses(table.From(table.U16(10)));
                const std::uint16_t leftCount = table.U16(12);
                subtable.rightClassCount = table.U16(14);
                // One row for each left class, one column for each right class. With 5 right
                // classes, left class 2 and right class 3 meet at 2 * 5 + 3 = 13.
                subtable.classPairs.resize(std::size_t{leftCount} * subtable.rightClassCount);
                for (std::size_t i = 0; i < subtable.classPairs.size(); ++i) {
                    subtable.classPairs[i] = XAdvance(table, 16 + recordSize * i, leftFormat);
                }
            }
        }
    }
}

int Kerning::Between(std::uint16_t left, std::uint16_t right) const {
    int total = 0;
    for (const Lookup& lookup : lookups) {
        for (const Subtable& subtable : lookup) {
            if (!subtable.byClass) {
                const auto pair = subtable.pairs.find(std::uint32_t{left} << 16 | right);
                // A pair not listed here may still be in a later subtable of the same lookup.
                if (pair == subtable.pairs.end()) continue;
                total += pair->second;
                break;
            }
            // Coverage decides whether this subtable applies, because a left glyph in class 0
            // looks the same as one that is not listed.
            if (!subtable.covered.contains(left)) continue;
            const auto classOf = [](const GlyphMap& classes, std::uint16_t glyph) -> std::size_t {
                const auto found = classes.find(glyph);
                return found == classes.end() ? 0 : found->second;
            };
            const std::size_t rightClass = classOf(subtable.rightClasses, right);
            const std::size_t at = classOf(subtable.leftClasses, left) * subtable.rightClassCount + rightClass;
            // The column is checked by itself, since one too large would land in the next row:
            // with 5 columns, row 1 and class 6 give 11, which is row 2, column 1.
            if (rightClass < static_cast<std::size_t>(subtable.rightClassCount) && at < subtable.classPairs.size()) {
                total += subtable.classPairs[at];
            }
            // A covered left glyph ends the lookup even when its class pair adds 0.
            break;
        }
    }
    return total;
}

}  // namespace ll
