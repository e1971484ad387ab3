/*
 * Lays out a tiny font in memory and checks which adjustment Kerning finds for pairs of its
 * glyphs, also when the font is cut short. The blocks are built from the inside out, because an
 * outer block needs the sizes of the inner ones to work out its offsets. The last test measures
 * words through Text with the font it draws with.
 */
#include <cstdint>
#include <string>

#include <gmock/gmock.h>

#include "platform/ui/Text.h"
#include "platform/ui/detail/Kerning.h"

namespace ll {
namespace {

/// Big-endian bytes, for laying out a font table by hand.
struct Bytes {
    // Negative values come out in two's complement: -50 gives the bytes 0xff and 0xce.
    Bytes& U16(int value) {
        text += static_cast<char>(value >> 8 & 0xff);
        text += static_cast<char>(value & 0xff);
        return *this;
    }
    Bytes& U32(int value) { return U16(value >> 16).U16(value & 0xffff); }
    // Takes exactly four characters, so `tag` must have at least that many.
    Bytes& Tag(const char* tag) {
        text.append(tag, 4);
        return *this;
    }
    Bytes& Then(const Bytes& more) {
        text += more.text;
        return *this;
    }
    int Size() const { return static_cast<int>(text.size()); }

    std::string text;
};

constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5;

/// Glyph pairs, all after glyph A.
Bytes GlyphPairs(std::initializer_list<std::pair<int, int>> pairs) {
    Bytes set;
    set.U16(static_cast<int>(pairs.size()));
    for (const auto& [right, value] : pairs) set.U16(right).U16(value);
    const Bytes coverage = Bytes().U16(1).U16(1).U16(kA);
    // Six numbers make a header of 12 bytes, so the set starts at 12 and the coverage follows it.
    // For two pairs the set is 2 + 2 * 4 = 10 bytes long and the coverage starts at 22.
    return Bytes().U16(1).U16(12 + set.Size()).U16(4).U16(0).U16(1).U16(12).Then(set).Then(coverage);
}

/// The font's only table: a 'kern' feature with one extension lookup, first of glyph pairs A-B -50 and A-C 0, then of
/// classes, A and D before C and E -30 and before B +99. A 'cpsp' feature, which is no kerning, adds 1000 to A-B.
std::string ExampleFont() {
    const Bytes glyphPairs = GlyphPairs({{kB, -50}, {kC, 0}});
    // Two rows for the left classes by three columns for the right ones. Row 0 is all zero; row 1
    // holds 0, -30 for class 1 (C and E) and 99 for class 2 (B).
    const Bytes matrix = Bytes().U16(0).U16(0).U16(0).U16(0).U16(-30).U16(99);
    // One range covers A to D, so B and C are covered too, but the left classes below put them in
    // class 0.
    const Bytes covered = Bytes().U16(2).U16(1).U16(kA).U16(kD).U16(0);
    const Bytes leftClasses = Bytes().U16(1).U16(kA).U16(4).U16(1).U16(0).U16(0).U16(1);
    const Bytes rightClasses =
        Bytes().U16(2).U16(3).U16(kB).U16(kB).U16(2).U16(kC).U16(kC).U16(1).U16(kE).U16(kE).U16(1);
    // The header is eight numbers, 16 bytes, and the matrix 12, so the coverage starts at 28, the
    // left classes at 38 and the right classes at 52.
    const int coverageAt = 16 + matrix.Size();
    const Bytes classPairs = Bytes()
                                 .U16(2)
                                 .U16(coverageAt)
                                 .U16(4)
                                 .U16(0)
                                 .U16(coverageAt + covered.Size())
                                 .U16(coverageAt + covered.Size() + leftClasses.Size())
                                 .U16(2)
                                 .U16(3)
                                 .Then(matrix)
                                 .Then(covered)
                                 .Then(leftClasses)
                                 .Then(rightClasses);

    // Each extension record points at its subtable from its own start.
    const Bytes kern = Bytes()
                           .U16(9)
                           .U16(0)
                           .U16(2)
                           .U16(10)
                           .U16(18)
                           .U16(1)
                           .U16(2)
                           .U32(16)
                           .U16(1)
                           .U16(2)
                           .U32(8 + glyphPairs.Size())
                           .Then(glyphPairs)
                           .Then(classPairs);
    const Bytes spacing = Bytes().U16(2).U16(0).U16(1).U16(8).Then(GlyphPairs({{kB, 1000}}));
    // The kerning is lookup 0 although it is stored second, after the spacing at offset 6. The
    // features below refer to lookups by index: 'cpsp' to 1 and 'kern' to 0.
    const Bytes lookups = Bytes().U16(2).U16(6 + spacing.Size()).U16(6).Then(spacing).Then(kern);
    const Bytes features =
        Bytes().U16(2).Tag("cpsp").U16(14).Tag("kern").U16(20).U16(0).U16(1).U16(1).U16(0).U16(1).U16(0);
    const Bytes gpos = Bytes().U16(1).U16(0).U16(0).U16(10).U16(10 + features.Size()).Then(features).Then(lookups);
    // The file header takes 12 bytes and the single table record 16, which puts the table at 28.
    return Bytes().Tag("OTTO").U16(1).U16(0).U16(0).U16(0).Tag("GPOS").U32(0).U32(28).U32(gpos.Size()).Then(gpos).text;
}

TEST(KerningTest, GlyphPairsComeBeforeClassesAndOnlyTheKernFeatureCounts) {
    // A-E shows the step from one subtable to the next: the glyph pairs cover A but list no E, so
    // the classes decide.
    const Kerning kerning(ExampleFont());
    const struct {
        int left, right, expected;
    } cases[] = {
        {kA, kB, -50}, {kA, kC, 0},  // a glyph pair overrides its classes, even with no adjustment
        {kA, kE, -30}, {kD, kC, -30}, {kD, kB, 99},
        {kB, kC, 0},   {kE, kC, 0},   {kC, kA, 0},  // class 0 on the left, or not covered
    };
    for (const auto& pair : cases) {
        EXPECT_EQ(kerning.Between(pair.left, pair.right), pair.expected) << pair.left << " " << pair.right;
    }
}

TEST(KerningTest, ACutOffFontHasNoPairs) {
    const std::string font = ExampleFont();
    // The longest piece lacks just the last byte, which belongs to the last right class. Even then
    // no pair may be left over from the parts that are whole.
    for (std::size_t length = 0; length < font.size(); ++length) {
        EXPECT_TRUE(Kerning(std::string_view(font).substr(0, length)).IsEmpty()) << length;
    }
}

TEST(KerningTest, InterDrawsKernedPairsCloserAndKeepsDigitsEven) {
    Text text;
    const auto width = [&text](const char* words) {
        text.SetText(words);
        return text.Measure(1000).x;
    };
    for (const bool bold : {false, true}) {
        text.bold = bold;
        for (const char* pair : {"AV", "To", "LT", "Ty"}) {
            // `pair + 1` is the second letter alone. Kerning has to save more than 3% of the font
            // size, so rounding cannot pass for it.
            EXPECT_LT(width(pair), width(std::string(1, pair[0]).c_str()) + width(pair + 1) - 0.03f * text.fontSize)
                << pair;
        }
        EXPECT_FLOAT_EQ(width("HH"), 2 * width("H"));
        text.evenDigits = true;
        // Without even digits a 1 may be narrower than a 0, and kerning could pull 1 and 7
        // together.
        EXPECT_FLOAT_EQ(width("117"), width("000"));
        text.evenDigits = false;
    }
}

}  // namespace
}  // namespace ll
