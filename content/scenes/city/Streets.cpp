/*
 * Makes the ground of the town: asphalt, pavements, meadow and painted markings, and answers how
 * far a place is from the ring and whether it is paved. RingLine is the base of it all: it traces
 * the ring at a given offset, and Band joins two such lines into a strip, so road, kerbs and lines
 * share the same pieces. Streets, Meadow and Markings assemble the models; HazardBoard is a
 * separate piece that the machines and stations borrow.
 */
#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/scenes/city/Parts.h"

namespace ll::city {

using namespace kit;
using namespace palette;

namespace {

const Color kLine = kChalk.Shaded(0.88f);
constexpr float kHalfRoad = kRoadWidth / 2;
constexpr float kLineWidth = 0.16f;
constexpr int kCornerSteps = 14;
constexpr float kStraightStep = 4;  // m
/// Low enough to be driven over as if it were not there.
constexpr float kPavementHeight = 0.03f;

/// The strip between two offsets from the ring's centre line; `colorOf` is given each piece's number and middle.
Model Band(float inner, float outer, float y, const std::function<std::optional<Color>(int, const Vec2&)>& colorOf) {
    // The two lines are joined point by point, which works only because RingLine gives as many
    // points for one offset as for another. The last piece joins up with the first.
    const Profile in = RingLine(inner), out = RingLine(outer);
    Model band;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::size_t next = (i + 1) % in.size();
        const std::optional<Color> color = colorOf(static_cast<int>(i), (in[i] + out[next]) / 2.0f);
        // A piece without a colour is left out, which is how junctions and dashes come about.
        if (color)
            band.AddQuad(OnGround(in[i], y), OnGround(in[next], y), OnGround(out[next], y), OnGround(out[i], y),
                         *color);
    }
    return band;
}

/// Where the cross street and the forecourt open onto the ring.
bool IsJunction(const Vec2& place) {
    // The margin of 1 opens the gap slightly wider than the street, so that no kerb juts into its
    // mouth.
    return kCrossStreet.Contains(place, 1) || kForecourt.Contains(place, 1);
}

Model Pavements() {
    const auto slabs = [](int index, const Vec2& place) {
        return IsJunction(place) ? std::nullopt : std::optional(kConcrete.Shaded(index % 2 == 0 ? 1.0f : 0.95f));
    };
    const auto kerbs = [](int index, const Vec2& place) {
        // Beyond the corner's centre on both axes means within a bend; along a straight one of the
        // two stays below it. Red and white therefore alternate in the bends only.
        const bool isBend = glm::all(glm::greaterThan(glm::abs(place), kRingHalfSize - kRingCornerRadius));
        return IsJunction(place) ? std::nullopt : std::optional(isBend && index % 2 == 0 ? kRed : kLine);
    };
    constexpr float kKerb = kHalfRoad + 0.4f, kEdge = kHalfRoad + kPavementWidth;
    // The inner bands are the outer ones with both offsets negated and swapped. The smaller offset
    // has to stay first, or the quads would face down.
    return {Band(kHalfRoad, kKerb, kPavementHeight, kerbs), Band(-kKerb, -kHalfRoad, kPavementHeight, kerbs),
            Band(kKerb, kEdge, kPavementHeight, slabs), Band(-kEdge, -kKerb, kPavementHeight, slabs)};
}

// Broad patches of about 40 choose between the two greens, and finer ones of about 12 add pale
// grass. Noise of 0.5 in both gives 0.7 of the way to kGrass, then 0.15 of the way to kGrassPale.
Color GrassColor(const Vec2& place) {
    const Color grass = Lerp(kGrassOlive, kGrass, 2 * PerlinNoise(place.x / 37 + 3, place.y / 41) - 0.3f);
    return Lerp(grass, kGrassPale, PerlinNoise(place.x / 11, place.y / 13 + 7) - 0.35f);
}

Color YardColor(const Vec2& place) {
    return Lerp(kConcrete.Shaded(0.86f), kRockDark, 1.5f * PerlinNoise(place.x / 9, place.y / 7) - 0.55f);
}

/// Painted on the ground, to be read by a driver heading at this yaw.
Model Words(std::string_view text, float height, const Vec2& place, float yaw, const Color& color = kLine) {
    // Laid flat and stretched before the yaw is applied, so the stretch runs along the driver's
    // line of sight whatever the heading. It makes up for the low angle at which the words are
    // seen.
    return Lettering(text, height, color).Turned(-90, 180, 0).Scaled({1, 1, 1.7f}).Turned(Yaw(yaw)).At(OnGround(place));
}

Model Crossing(float x, float z) {
    // The dashed line runs across the road and is 3.2 wide, so its short dashes become the bars of
    // the crossing. It fits only where the road runs along X.
    return Dashes({x, z - kHalfRoad + 0.9f}, {x, z + kHalfRoad - 0.5f}, 0.7f, 0.7f, 3.2f, kLine);
}

Model Outline(const Area& area, const Color& color) {
    const Profile corners{area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
    Model outline;
    for (int i = 0; i < 4; ++i) outline += Stripe(corners[i], corners[(i + 1) % 4], 0.25f, color);
    return outline;
}

Model YardMarkings() {
    Model paint;
    for (const auto& [name, place] :
         {std::pair{"SPIKES", kSpikeStrip}, {"HAMMER", kHammer}, {"PRESS", kPress}, {"SHREDDER", kShredder}}) {
        for (const float side : {-3.4f, 3.4f}) {
            // Two dashed guides, 6.8 apart, lead along +Z and end 4 before the middle of the strip
            // or machine.
            paint += Dashes({place.x + side, -16}, {place.x + side, place.y - 4}, 2, 1.4f, 0.22f, kMustard);
        }
        paint += Words(name, 0.85f, {place.x, -6}, 0);
    }
    // Seven lines make six parking bays 5 wide. The depot's truck and caravan stand in the middle
    // of the first and the last, at -41.5 and -16.5, so move them along with the lines.
    for (float x = -44; x <= -14; x += 5) paint += Stripe({x, 8}, {x, 18}, kLineWidth, kLine);
    return paint + Outline({kWorkshop - Vec2{4.5f, 2.6f}, kWorkshop + Vec2{4.5f, 2.6f}}, kMustard);
}

Model SpeedZoneMarkings() {
    const Vec2 half{kCrossStreet.max.x - 0.6f, 12};
    Model paint = Outline({kSpeedZone - half, kSpeedZone + half}, kMustard);
    // Seven slanting stripes, from -12 to 6, each ending 3 further on than it began. The bound
    // keeps the far ends within the outline.
    for (float z = -half.y; z < half.y - 3; z += 3) {
        paint += Stripe(kSpeedZone + Vec2{-half.x, z}, kSpeedZone + Vec2{half.x, z + 3}, 0.3f, kMustard);
    }
    // Each word comes before the zone, in the right-hand lane of the drivers who read it.
    return {paint, Words("SLOW", 1.3f, kSpeedZone + Vec2{3, -16}, 0),
            Words("SLOW", 1.3f, kSpeedZone + Vec2{-3, 16}, 180)};
}

}  // namespace

// Walks round the four corner centres, adding first the straight that leads to a corner and then
// its bend. The offset changes only the radius of the bends; the steps are counted between the
// centres, so the number of points stays the same. The offset must stay above minus the corner
// radius, or the bends turn inside out.
Profile RingLine(float offset) {
    const Vec2 inner = kRingHalfSize - kRingCornerRadius;
    const Profile centers{{-inner.x, -inner.y}, {inner.x, -inner.y}, inner, {-inner.x, inner.y}};
    Profile line;
    for (int side = 0; side < 4; ++side) {
        const Vec2& from = centers[side];
        const Vec2& to = centers[(side + 1) % 4];
        const float angle = 90.0f * static_cast<float>(side - 1);
        const Profile bend = Arc(to, kRingCornerRadius + offset, angle, angle + 90, kCornerSteps);
        // Rounded to whole steps and stretched to fit: 101 between two centres gives 25 steps of
        // 4.04.
        const int steps = RoundToInt(Length(to - from) / kStraightStep);
        for (int step = 0; step < steps; ++step) {
            line.push_back(bend.front() + (from - to) * (1 - static_cast<float>(step) / static_cast<float>(steps)));
        }
        // The bend's last point is left out, because the next straight starts there. A doubled
        // point would make a piece of no length and upset the alternating colours.
        line.insert(line.end(), bend.begin(), bend.end() - 1);
    }
    return line;
}

// Folds the place into one quadrant and measures from the rectangle of corner centres. Outside it
// the first term is the distance; inside, that is zero and the second term is negative. Taking off
// the radius makes the centre line zero: 5 outside a straight gives radius + 5 - radius = 5.
float DistanceFromRing(const Vec2& place) {
    const Vec2 beyond = glm::abs(place) - (kRingHalfSize - kRingCornerRadius);
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - kRingCornerRadius;
}

// The absolute distance treats both sides of the ring alike, and its pavements count as paved.
bool IsPaved(const Vec2& place, float margin) {
    return std::abs(DistanceFromRing(place)) < kHalfRoad + kPavementWidth + margin ||
           std::ranges::any_of(kPavedAreas, [&](const Area& area) { return area.Contains(place, margin); });
}

Model Streets() {
    Model ring = Band(-kHalfRoad, kHalfRoad, 0, [](int, const Vec2&) { return kAsphalt; });
    // The band has one colour per piece. Recolouring each corner by its position makes
    // neighbouring pieces agree where they meet, and matches the sheets, which use the same
    // function.
    for (Face& face : ring.faces) {
        for (int i = 0; i < 3; ++i) face.colors[i] = AsphaltColor({face.corners[i].x, face.corners[i].z});
    }
    return {ring, Sheet(kCrossStreet, 0, 6, AsphaltColor), Sheet(kForecourt, 0, 6, AsphaltColor),
            Sheet(kDepot, 0, 6, AsphaltColor), Sheet(kBreakersYard, 0, 3, YardColor)};
}

Model Meadow() {
    // A fine sheet covers the town and 60 around it. The coarse one runs on to the horizon and
    // also passes beneath, 0.3 lower, so that it stays hidden where the two overlap.
    const Area near{kBoundary.min - 60.0f, kBoundary.max + 60.0f};
    return {Sheet(near, kMeadowLevel, 6, GrassColor), Sheet(kMeadow, kMeadowLevel - 0.3f, 60, GrassColor), Pavements()};
}

Model Markings() {
    const auto solid = [](int, const Vec2& place) { return IsJunction(place) ? std::nullopt : std::optional(kLine); };
    // Every other piece of the ring is painted, so a dash is about 4 long on the straights. Unlike
    // the edge lines, the middle line runs on through the junctions.
    const auto dashed = [](int index, const Vec2&) { return index % 2 == 0 ? std::optional(kMustard) : std::nullopt; };
    constexpr float kEdge = kHalfRoad - 0.6f;
    return {Band(-kLineWidth / 2, kLineWidth / 2, 0, dashed),
            Band(kEdge, kEdge + kLineWidth, 0, solid),
            Band(-kEdge - kLineWidth, -kEdge, 0, solid),
            Dashes({0, kCrossStreet.min.y + 3}, {0, kSpeedZone.y - 20}, 4, 4, kLineWidth, kMustard),
            Crossing(-6, -kRingHalfSize.y),
            Crossing(-14, kRingHalfSize.y),
            YardMarkings(),
            SpeedZoneMarkings()};
}

Model HazardBoard(const Vec3& size) {
    Model board = BevelBox(size, 0.03f, kMustard);
    // The stripes stop short of the top and bottom by the width of the bevel, so they stay on the
    // flat face.
    const float top = size.y / 2 - 0.03f, slant = size.y * 0.6f;
    // Draws whole stripes only. A board 4.6 by 0.8 has a slant of 0.48 and takes four, starting at
    // -2.2, -1.24, -0.28 and 0.68; a fifth would end at 2.6, past the edge at 2.3. The extra 0.02
    // of depth lets them stand out by 0.01 on both sides.
    for (float x = -size.x / 2 + 0.1f; x + 2 * slant < size.x / 2; x += 2 * slant) {
        board +=
            ExtrudeZ({{x, -top}, {x + slant, top}, {x + 2 * slant, top}, {x + slant, -top}}, size.z + 0.02f, kCharcoal);
    }
    return board;
}

}  // namespace ll::city
