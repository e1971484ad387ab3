/*
 * Builds signs by stacking thin coloured sheets and lettering on the front of a board that faces
 * +Z. Plate and Written turn the same layer number into a distance from the board, so a higher
 * layer covers a lower one. Boards are made around the origin; the standing signs then raise them
 * and add supports whose feet go below y = 0.
 */
#include "content/models/scenery/Signs.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

/// How far paint stands off its board, so that the two never flicker in the distance.
constexpr float kRelief = 0.025f;
constexpr float kBoardDepth = 0.06f;
constexpr float kFront = kBoardDepth / 2;

// Layer 1 lies at z = 0.03 + 0.025 = 0.055 and layer 4 at 0.13; layer 0 would coincide with the
// board's own front.
Model Plate(const Profile& shape, int layer, const Color& color) {
    return Polygon(RingAtZ(shape, kFront + kRelief * layer), color);
}

Model Written(std::string_view text, float height, int layer, const Color& ink) {
    return Lettering(text, height, ink).At(0, 0, kFront + kRelief * layer);
}

Model SteelPost(float x, float height) {
    return Rod({x, -0.5f, -0.08f}, {x, height, -0.08f}, 0.05f, kSteel, 5);
}

}  // namespace

Model Signboard(std::string_view text, float letterHeight, const Color& board, const Color& ink) {
    const Model letters = Written(text, letterHeight, 2, ink);
    // The finished letters set the size: at a letter height of 0.42 the plate is 0.55 wider and
    // 0.38 taller than the text. The backing is larger by one corner, so it shows as a rim around
    // the plate.
    const Vec2 size = Vec2(letters.GetBounds().Size()) + Vec2{1.3f, 0.9f} * letterHeight;
    const float corner = letterHeight * 0.25f;
    return {ExtrudeZ(RoundedRectangle(size + corner, corner), kBoardDepth, Lerp(ink, board, 0.25f)),
            Plate(RoundedRectangle(size, corner * 0.7f), 1, board), letters};
}

Model RoadSign(std::string_view text) {
    const Model board = Signboard(text, 0.42f, kTealDark, kChalk).Grounded().At(0, 1.9f, 0);
    const Bounds bounds = board.GetBounds();
    return board + SteelPost(bounds.max.x * 0.65f, bounds.max.y - 0.1f).PairedX();
}

Model HandSign(std::string_view text, float letterHeight) {
    const Model letters = Written(text, letterHeight, 1, kChalk).Jittered(letterHeight * 0.015f);
    const Vec2 size = Vec2(letters.GetBounds().Size()) + letterHeight * 0.9f;
    // A board 0.57 high gives 1.9, rounded to 2 planks of 0.285; even a very low board keeps two.
    const int planks = std::max(2, RoundToInt(size.y / 0.3f));
    const float plank = size.y / planks;
    Model board = letters;
    for (int i = 0; i < planks; ++i) {
        const float shift = i % 2 ? 0.06f : -0.05f;
        board += Box({size.x, plank * 0.95f, kBoardDepth}, kWoodDark.Shaded(1.1f + shift * 2))
                     .At(shift, (i + 0.5f) * plank - size.y / 2, 0);
    }
    const float middle = 1.15f + size.y / 2;
    const Model stake = Beam({size.x * 0.36f, -0.5f, -0.08f}, {size.x * 0.33f, middle + size.y / 2 + 0.15f, -0.08f},
                             {0.1f, 0.1f}, kWoodGrey);
    // Only the board tilts, about its own middle, because the stakes are added after the turn.
    return board.Turned(0, 0, 2.5f).At(0, middle, 0) + stake.PairedX();
}

Model WarningSign(std::string_view symbol) {
    const Model diamond = ExtrudeZ(RoundedRectangle(Vec2(0.95f), 0.08f), kBoardDepth, kIron) +
                          Plate(RoundedRectangle(Vec2(0.84f), 0.05f), 1, kGold);
    // The symbol joins after the 45 degree turn, so it stays upright on the diamond.
    return (diamond.Turned(0, 0, 45) + Written(symbol, 0.56f, 2, kCharcoal)).At(0, 2.3f, 0) + SteelPost(0, 2.5f);
}

Model SpeedSign(std::string_view limit) {
    const Model disc = {ExtrudeZ(Ellipse(Vec2(0.55f), 14), kBoardDepth, kSteel),
                        Plate(Ellipse(Vec2(0.55f), 14), 1, kRed), Plate(Ellipse(Vec2(0.42f), 14), 2, kChalk),
                        Written(limit, 0.4f, 3, kCharcoal)};
    return disc.At(0, 2.3f, 0) + SteelPost(0, 2.5f);
}

Model Billboard(std::string_view headline, std::string_view smallPrint, const Color& paper, const Color& ink) {
    constexpr Vec2 kSize{10, 4};
    const auto fitted = [&](std::string_view text, float height) {
        const float width = Lettering(text, height, ink).GetBounds().Size().x;
        return height * std::min(1.0f, (kSize.x - 1.2f) / width);
    };
    // The triangle at z = 0.15 stands in front of layer 4 and has the colour of the backing, so
    // the paper looks torn off at that corner.
    const Model poster = {
        Box({kSize + 0.35f, kBoardDepth}, kWoodGrey),
        Plate(RoundedRectangle(kSize, 0.02f), 1, paper).Subdivided(2).Weathered(Lerp(paper, kCream, 0.25f), 0.4f, 3),
        Plate(RoundedRectangle({kSize.x, 1.1f}, 0.02f), 2, ink).At(0, -1.45f, 0),
        Written(headline, fitted(headline, 1.4f), 3, ink).At(0, 0.5f, 0),
        Written(smallPrint, fitted(smallPrint, 0.5f), 4, paper).At(0, -1.45f, 0),
        Triangle({-5, 2, 0.15f}, {-5, 0.9f, 0.15f}, {-4.1f, 2, 0.15f}, kWoodGrey)};
    const Model leg = Beam({0, -1, -0.16f}, {0, 6.4f, -0.16f}, {0.25f, 0.25f}, kWoodDark) +
                      Beam({0, -1, -2.4f}, {0, 5, -0.25f}, {0.16f, 0.16f}, kWoodDark);
    return poster.At(0, 4.6f, 0) + leg.At(-3.8f, 0, 0).Repeated(3, {3.8f, 0, 0});
}

Model MarkerPost() {
    return {Taper({0.14f, 0.09f}, {0.12f, 0.07f}, 1.1f, kChalk).At(0, 0.45f, 0),
            Box({0.135f, 0.2f, 0.09f}, kCharcoal).At(0, 0.8f, 0), Box({0.06f, 0.12f, 0.11f}, kOrange).At(0, 0.8f, 0)};
}

}  // namespace ll::models
