/*
 * Breaks UTF-8 text into lines, measures them and paints them letter by letter from the atlas.
 * Measure and Paint both go through Lines, which keeps the last result in `lines` and breaks again
 * only when its key changes. Line widths are in font sizes, so one result serves any size the text
 * is shrunk to. BreakLines and PaintLine must add up advances and kerning alike, or the alignment
 * would be off.
 */
#include "platform/ui/Text.h"

#include <bit>
#include <limits>
#include <optional>

#include "platform/ui/detail/Atlas.h"
#include "platform/ui/detail/Brush.h"
#include "platform/ui/detail/Font.h"

namespace ll {
namespace {

constexpr float kNoWrap = std::numeric_limits<float>::max();
constexpr char32_t kUnreadable = U'?';
/// Down and to the right, in font sizes.
constexpr float kShadowOffset = 0.06f;

/// Reads one UTF-8 letter and steps past it.
char32_t NextLetter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the byte count: none for ASCII, 2 to 4 for longer letters. A
    // single one marks a continuation byte, which cannot start a letter.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;
    // Keeps the lead byte's payload bits: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
    char32_t letter = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it is read again as the start of the next letter.
        if (at == text.size() || (text[at] & 0xc0) != 0x80) return kUnreadable;
        letter = letter << 6 | (text[at++] & 0x3f);
    }
    return letter;
}

}  // namespace

Vec2 Text::Measure(float width) const {
    float widest = 0;
    for (const Line& line : Lines(width)) widest = std::max(widest, line.width);
    // Reads `lines` after the loop above has brought it up to date.
    return Vec2{widest, static_cast<float>(lines.size()) * lineSpacing} * fontSize;
}

void Text::Paint(Brush& brush, const Rect& rect) const {
    if (text.empty() || rect.Size().x <= 0 || brush.PixelsPerUnit() <= 0) return;
    // Also leaves `lines` broken for this width, as the loop below expects.
    const Vec2 natural = Measure(rect.Size().x);
    // Text 300 wide in a rectangle of 200 is drawn at two thirds of its size. This also catches a
    // wrapped word that is too long for a line.
    const float shrink = natural.x > rect.Size().x ? rect.Size().x / natural.x : 1;
    const float size = fontSize * shrink;
    const float lineHeight = lineSpacing * size;

    // An `alignment.y` of 1 puts the spare height below the text, 0 above it.
    const float top = rect.max.y - (rect.Size().y - natural.y * shrink) * (1 - alignment.y);
    // Capitals are centred in their line, so that a label looks centred in its button.
    float baseline = top - (lineHeight + Font::kCapHeight * size) / 2;
    for (const Line& line : lines) {
        const Vec2 pen = brush.Snapped({rect.min.x + (rect.Size().x - line.width * size) * alignment.x, baseline});
        if (shadow.a > 0) {
            // At least one pixel, so that small text keeps a visible shadow.
            const float offset = std::max(kShadowOffset * size, 1 / brush.PixelsPerUnit());
            const Color shade = shadow.WithAlpha(shadow.a * color.a);
            PaintLine(brush, line, brush.Snapped(pen + Vec2{offset / 2, -offset}), size, shade);
        }
        PaintLine(brush, line, pen, size, color);
        baseline -= lineHeight;
    }
}

const std::vector<Text::Line>& Text::Lines(float width) const {
    // With Fit::Width the rectangle follows the text, so there is no width to wrap at.
    const float wrapWidth = wraps && fit != Fit::Width ? width / fontSize : kNoWrap;
    const LineKey key{text, wrapWidth, letterSpacing, bold, evenDigits, balanced};
    if (brokenFor == key) return lines;
    brokenFor = key;
    BreakLines(wrapWidth);
    // There is nothing to even out in a single line or without a wrap width.
    if (!balanced || wrapWidth == kNoWrap || lines.size() < 2) return lines;

    // The narrowest width that breaks into no more lines, to a hundredth of the font size.
    const std::size_t count = lines.size();
    float fits = wrapWidth;
    float tooNarrow = 0;
    // Halves the span between a width known to fit and one taken as too narrow; from 10 font sizes
    // this takes ten passes.
    while (fits - tooNarrow > 0.01f) {
        const float middle = (fits + tooNarrow) / 2;
        BreakLines(middle);
        (lines.size() > count ? tooNarrow : fits) = middle;
    }
    // The last width tried may have been too narrow, so the lines are broken once more at the one
    // that fits.
    BreakLines(fits);
    return lines;
}

// Fills each line until a letter would overflow, then goes back to the latest space. With letters
// and spaces 1 wide and a width of 4, "aa bb" overflows at the second b: the line returns to "aa"
// and reading resumes at the first b. A word with no space before it in its line stays whole,
// however long.
void Text::BreakLines(float wrapWidth) const {
    lines.clear();
    Line line;
    std::optional<Line> upToSpace;
    char32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t letter = NextLetter(text, at);
        // Taken before the space is added, so a line that breaks here does not count it in its
        // width.
        if (letter == U' ') upToSpace = line;
        const float advance = KernOf(previous, letter) + AdvanceOf(letter);
        if (letter == U'\n' || (upToSpace && line.width + advance > wrapWidth)) {
            if (letter != U'\n') line = *upToSpace;
            lines.push_back(line);
            // `line.end` is the index of the space or newline, so this steps past it and rereads
            // what follows a space.
            at = line.end + 1;
            line = {at, at};
            upToSpace.reset();
            previous = 0;
        } else {
            line.end = at;
            line.width += advance;
            previous = letter;
        }
    }
    // A newline at the end therefore adds an empty last line, while empty text has no lines.
    if (!text.empty()) lines.push_back(line);
}

float Text::AdvanceOf(char32_t letter) const {
    const bool even = evenDigits && letter >= U'0' && letter <= U'9';
    // An even digit takes the room of a 0, whatever its own width.
    return Font::Get(bold).Advance(even ? U'0' : letter) + letterSpacing;
}

float Text::KernOf(char32_t left, char32_t right) const {
    const auto isDigit = [](char32_t letter) { return letter >= U'0' && letter <= U'9'; };
    // Even digits stay even: kerning would make a counter's width change with its value.
    if (left == 0 || (evenDigits && (isDigit(left) || isDigit(right)))) return 0;
    return Font::Get(bold).Kern(left, right);
}

void Text::PaintLine(Brush& brush, const Line& line, Vec2 pen, float size, Color ink) const {
    const float pixelsPerUnit = brush.PixelsPerUnit();
    // Glyph sizes are rounded to steps so that nearby sizes share atlas entries; the pen still
    // advances by the exact size.
    const float wanted = std::max(1.0f, std::round(size * pixelsPerUnit / Atlas::kSizeStep)) * Atlas::kSizeStep;
    const float rastered = std::min(wanted, Atlas::kLargest);
    // Beyond the largest raster size each texel covers more than a pixel: two if the wanted size
    // is twice the limit.
    const float unitsPerTexel = wanted / rastered / pixelsPerUnit;

    float along = 0;  // in font sizes
    char32_t previous = 0;
    for (std::size_t at = line.begin; at < line.end;) {
        const char32_t letter = NextLetter(text, at);
        along += KernOf(previous, letter);
        previous = letter;
        const float advance = AdvanceOf(letter);
        // Centres the letter in its advance, which matters for a narrow 1 among even digits. Half
        // of the letter spacing falls on each side too.
        const float spare = (advance - Font::Get(bold).Advance(letter)) / 2;
        float x = (along + spare) * size * pixelsPerUnit;
        along += advance;

        int shift = 0;
        if (brush.CanSnap()) {
            // Splits x into a whole pixel and one of kShifts fractions. Rounding first lets a
            // fraction near 1 carry into the next pixel, so `shift` stays below kShifts.
            const float steps = std::round(x * Atlas::kShifts);
            x = std::floor(steps / Atlas::kShifts);
            shift = static_cast<int>(steps - x * Atlas::kShifts);
        }
        const Atlas::Entry& entry = brush.GetAtlas().Letter(letter, bold, rastered, shift);
        // The advance was added above, so a letter with nothing to draw still takes its room.
        if (!entry.page) continue;
        const Vec2 origin = pen + Vec2{x / pixelsPerUnit, 0};
        brush.Picture(entry.page,
                      {origin + entry.pixels.min * unitsPerTexel, origin + entry.pixels.max * unitsPerTexel}, entry.uv,
                      ink);
    }
}

}  // namespace ll
