/*
 * Draws text as flat bars. Lettering splits it into lines, Line sets the letters of one side by
 * side and centres them, AddGlyph looks a letter up in kGlyphs and walks its strokes, and AddBar
 * adds the triangles for each stretch. Work is done in grid units with x running onwards along the
 * line; the last step scales to the wanted height and turns the result to face +Z.
 */
#include "content/kit/Lettering.h"

#include <cctype>

namespace ll::kit {

namespace {

constexpr float kCapHeight = 8;  ///< in grid units, as are the next two
constexpr float kLineStep = 13;
constexpr float kSpaceWidth = 4;

// A stroke of n points gives n - 1 bars: "080040" runs from (0, 8) to (0, 0) and on to (4, 0). A
// dot is one point written twice.
struct Glyph {
    char letter;
    /// Strokes, split by spaces; each point is an x and a y digit on the grid.
    std::string_view strokes;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'A', "0006284640 0343"}, {'B', "00083847453443413000 0434"}, {'C', "4738180701103041"},
    {'D', "00083847413000"},    {'E', "48080040 0434"},               {'F', "480800 0434"},
    {'G', "47381807011030414424"}, {'H', "0008 4048 0444"},           {'I', "0008"},
    {'J', "484130100102"},      {'K', "0008 4803 2440"},              {'L', "080040"},
    {'M', "0008336860"},        {'N', "00084048"},                    {'O', "100107183847413010"},
    {'P', "00083847443303"},    {'Q', "100107183847413010 2250"},     {'R', "00083847453404 2440"},
    {'S', "473818070514344341301001"}, {'T', "0848 2820"},            {'U', "080110304148"},
    {'V', "082048"},            {'W', "0810355068"},                  {'X', "0048 0840"},
    {'Y', "082448 2420"},       {'Z', "08480040"},                    {'0', "100107183847413010"},
    {'1', "062820"},            {'2', "0718384745010040"},            {'3', "07183847453424 344341301001"},
    {'4', "30380242"},          {'5', "480805354441301001"},          {'6', "4738180701103041443505"},
    {'7', "084810"},            {'8', "14050718384745341403011030414334"}, {'9', "0110304147381807041343"},
    {'.', "0000"},              {',', "1100"},                        {'\'', "0806"},
    {'-', "0434"},              {'!', "0803 0000"},                   {'?', "07183847452423 2020"},
    {':', "0101 0505"},         {'/', "0038"},                        {'$', "4717061434423101 2820"},
    {'+', "0444 2226"},         {'<', "0474 370431"},                 {'>', "0474 477441"},
};
// clang-format on

/// A bar with cut corners, so that bars join round.
void AddBar(Model& model, const Vec2& from, const Vec2& to, float thickness, const Color& color) {
    const Vec2 along = (from == to ? Vec2{1, 0} : Normalized(to - from)) * (thickness / 2);
    const Vec3 ahead{along, 0}, left{-along.y, along.x, 0}, start{from, 0}, end{to, 0};
    // The quad stops at 0.4 of the half thickness past each end and a triangle reaches the rest:
    // 0.256 and 0.64 for a thickness of 1.28.
    const Vec3 corner = from == to ? ahead : ahead * 0.4f;
    model.AddQuad(start - corner + left, end + corner + left, end + corner - left, start - corner - left, color);
    if (from == to) return;
    model.AddTriangle(end + corner + left, end + ahead, end + corner - left, color);
    model.AddTriangle(start - corner - left, start - ahead, start - corner + left, color);
}

/// Returns how wide the letter is.
float AddGlyph(Model& model, char letter, float x, float thickness, const Color& color) {
    const auto glyph = std::ranges::find(kGlyphs, std::toupper(static_cast<unsigned char>(letter)), &Glyph::letter);
    // Line adds thickness + 1.1 after this, so a space, or a letter with no glyph, moves on by 5.1
    // at any weight.
    if (glyph == std::end(kGlyphs)) return kSpaceWidth - thickness;

    float width = 0;
    const auto pointAt = [&](std::size_t i) { return Vec2(glyph->strokes[i] - '0', glyph->strokes[i + 1] - '0'); };
    for (std::size_t i = 0; i + 3 < glyph->strokes.size(); i += 2) {
        // The point at i ends a stroke. One step here and two from the loop land on the first
        // point of the next, so no bar joins them.
        if (glyph->strokes[i + 2] == ' ') {
            ++i;
            continue;
        }
        const Vec2 from = pointAt(i), to = pointAt(i + 2);
        AddBar(model, from + Vec2{x, 0}, to + Vec2{x, 0}, thickness, color);
        width = std::max({width, from.x, to.x});
    }
    return width;
}

Model Line(std::string_view text, float thickness, const Color& color) {
    const float gap = thickness + 1.1f;
    Model line;
    float x = 0;
    for (char letter : text) x += AddGlyph(line, letter, x, thickness, color) + gap;
    // x still holds the gap after the last letter, so the letters span 0 to x - gap.
    return line.At((gap - x) / 2, -kCapHeight / 2, 0);
}

}  // namespace

Model Lettering(std::string_view text, float height, const Color& color, float weight) {
    const float thickness = weight * kCapHeight;
    float y = static_cast<float>(std::ranges::count(text, '\n')) * kLineStep / 2;
    Model lines;
    // With <=, empty text and a trailing '\n' still get their empty line, as the count above
    // expects.
    for (std::size_t start = 0; start <= text.size(); y -= kLineStep) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.Add(Line(text.substr(start, end - start), thickness, color), {0, y, 0});
        start = end + 1;
    }
    // Written as seen from -Z, then turned round.
    const float scale = height / (kCapHeight + thickness);
    // Negating both x and z is a half turn about Y, not a mirroring, so Scaled leaves the winding
    // alone.
    return lines.Scaled({-scale, scale, -scale});
}

}  // namespace ll::kit
