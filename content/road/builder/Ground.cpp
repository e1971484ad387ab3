/*
 * Builds a piece's land as a mesh of triangles and answers questions about its height, colour and
 * fences. The constructor samples heights along columns of points that follow the road, joins
 * neighbouring columns into strips of facets, and then indexes the facets by grid cell. Heights
 * and colours are mixed from noise, clearings and the landscape's own functions, and give way to a
 * common ridge near the passes. Later lookups go through the grid to the facets themselves, so
 * what is placed on the land sits on the mesh and not on the smooth function behind it.
 */
#include "content/road/builder/Ground.h"

#include "content/road/builder/Pass.h"
#include "platform/math/RandomSource.h"

namespace ll::road {

namespace {

/// The lines of points that run along the road on each side: how far out, and how far apart their points are.
constexpr Vec2 kColumns[] = {{kRoadHalfWidth, kRowLength},
                             {9, 4},
                             {12.5f, 4.5f},
                             {16, 5},
                             {20, 5},
                             {25, 6},
                             {31, 6.5f},
                             {38, 7.5f},
                             {46, 8},
                             {55, 9},
                             {64, 10},
                             {76, 12},
                             {89, 13},
                             {104, 15},
                             {125, 18},
                             {150, 22},
                             {Ground::kHalfWidth, 30}};

constexpr float kCellSize = 8;
// 400 m in cells of 8 m make 50; the one extra takes a side of exactly +200.
constexpr int kCellsAcross = static_cast<int>(2 * Ground::kHalfWidth / kCellSize) + 1;
/// The land takes the pass's shape and colour over this distance.
constexpr float kPassBlend = 84;

// Eased from 0 at `from` to 1 at `to`. Callers count on it holding those values outside the range.
float Ramp(float from, float to, float value) {
    return SmoothStep(InverseLerp(from, to, value));
}

// The rises are given above the valley's floor, so its depth is taken off each. Their z must rise
// and lie between the two slopes, or the keys are out of order.
Keys RoadHeights(const Landscape& land) {
    if (land.roadStart) return {};
    Keys heights = {{0, 0}, {kSlopeLength, -kValleyDepth}};
    for (const Vec2& rise : land.rises) heights.emplace_back(rise.x, rise.y - kValleyDepth);
    heights.insert(heights.end(), {{land.length - kSlopeLength, -kValleyDepth}, {land.length, 0}});
    return heights;
}

}  // namespace

// The course is built from `land`, not from `lie`, which has been moved from by then. This relies
// on `land` being declared before `course`.
Ground::Ground(Landscape lie)
    : land(std::move(lie)), course(std::make_shared<Course>(land.length, land.bends, RoadHeights(land))) {
    std::vector<Column> columns;
    for (const Vec2& column : kColumns) {
        // Left columns go in at the front and right ones at the back, so the list runs from the
        // far left to the far right, as AddStrip needs.
        columns.insert(columns.begin(), MakeColumn(-column.x, column.y));
        columns.push_back(MakeColumn(column.x, column.y));
    }
    for (std::size_t i = 1; i < columns.size(); ++i) AddStrip(columns[i - 1], columns[i]);
    terrain = terrain.Varied(0.036f, land.seed);
    // Comes last because the grid holds indices into the finished list of faces.
    IndexFacets();
}

Vec3 Ground::At(const Spot& spot) const {
    const Vec3 place = course->At(spot);
    if (IsOnRoad(spot)) return place;
    for (std::uint32_t index : cells[CellAt(spot)]) {
        // Each weight is twice the area, seen from above, of the triangle between the place and
        // two corners. All are positive inside, since the facets are wound to face up. Weights 2,
        // 1, 1 with corner heights 4, 0, 8 give (8 + 0 + 8) / 4 = 4.
        const auto& [a, b, c] = terrain.faces[index].corners;
        const Vec3 weights = {Cross(b - place, c - place).y, Cross(c - place, a - place).y,
                              Cross(a - place, b - place).y};
        // Lets a point on a shared edge count as inside despite rounding, so it cannot slip
        // between two facets.
        constexpr float kOnEdge = -1e-3f;
        if (weights.x < kOnEdge || weights.y < kOnEdge || weights.z < kOnEdge) continue;
        return {place.x, Dot(weights, {a.y, b.y, c.y}) / (weights.x + weights.y + weights.z), place.z};
    }
    // No facet covers the spot, for example beyond the land's edge: use the function from which
    // the corners were sampled.
    return {place.x, Height(spot), place.z};
}

float Ground::FenceDistance(float z, float side) const {
    float distance = Waved((side < 0 ? land.left : land.right).widths, z);
    for (const Clearing& clearing : land.clearings) {
        if (!clearing.fencedIn || clearing.spot.side * side < 0) continue;
        // Whole within 0.7 of the radius and gone 34 m past it. With a fence at 22 m and a 10 m
        // clearing 24 m out, the fence stands at 35 m beside the middle, 28.5 m when 25.5 m along,
        // and 22 m from 44 m on.
        const float nearness = 1 - Ramp(clearing.radius * 0.7f, clearing.radius + 34, std::abs(z - clearing.spot.z));
        distance = Lerp(distance, std::max(distance, std::abs(clearing.spot.side) + clearing.radius + 1), nearness);
    }
    // Applied last, so that not even a clearing keeps the fence wide at a pass.
    return Lerp(kPassHalfWidth, distance, Ramp(44, 124, DistanceToPass(z)));
}

bool Ground::IsOnRoad(const Spot& spot) const {
    return std::abs(spot.side) < kRoadHalfWidth && spot.z >= land.roadStart.value_or(0);
}

Color Ground::ColorAt(const Spot& spot) const {
    const float own = Ramp(0, kPassBlend, DistanceToPass(spot.z));
    const Color grass = Lerp(palette::kGrass, land.grass, own);
    Color color = Lerp(grass, Lerp(grass, palette::kGrassPale, 0.6f), Ramp(0.45f, 0.7f, Noise(spot, 23, 3)));
    color = Lerp(color, Lerp(color, palette::kDirt, 0.5f), Ramp(0.56f, 0.72f, Noise(spot, 13, 4)));
    // The patches fade later than the rest: at the pass itself about a quarter of their strength
    // is left.
    color = Lerp(color, land.patches, Ramp(0.44f, 0.62f, Woodedness(spot)) * Ramp(-10, 20, DistanceToPass(spot.z)));
    if (land.tint) color = Lerp(color, land.tint(spot, color), own);
    const float dust = spot.z < land.roadStart.value_or(0) ? 0 : 1 - Ramp(kRoadHalfWidth, 9, std::abs(spot.side));
    return Lerp(color, palette::kDirt, dust * 0.45f);
}

float Ground::Noise(const Spot& spot, float size, int channel) const {
    // Seed and channel shift the pattern by whole cells: seed 2 and channel 3 give 26 + 111 + 0.31
    // = 137.31.
    const float shift = static_cast<float>(land.seed * 13 + channel * 37) + 0.31f;
    return PerlinNoise((course->At(spot.z).x + spot.side + kHalfWidth) / size + shift, spot.z / size + shift);
}

float Ground::Woodedness(const Spot& spot) const {
    return Noise(spot, 48, 6);
}

float Ground::DistanceToPass(float z) const {
    // The yard meets a pass only at its end, so its start is not blended into one.
    return land.roadStart ? land.length - z : std::min(z, land.length - z);
}

/// The height above the road, before the passes have their say.
float Ground::Relief(const Spot& spot) const {
    const Verge& verge = spot.side < 0 ? land.left : land.right;
    const float away = std::abs(spot.side);
    const float road = course->At(spot.z).y;
    const float offRoad = Ramp(kRoadHalfWidth, 16, away);

    // Measured from the fence, so the hills draw back where it goes round a clearing. A fence at
    // 22 m, 6 m of plain and a run of 70 m put their foot at 28 m and their full height at 98 m.
    const float hills = Ramp(0, verge.hillRun, BeyondFence(spot) - verge.plain);
    float height = (Noise(spot, 17, 0) - 0.5f) * 1.7f * offRoad;
    height += hills * (verge.hillHeight * (Noise(spot, 75, 1) * 1.7f + 0.1f) + (Noise(spot, 22, 2) - 0.5f) * 6);
    for (const Clearing& clearing : land.clearings) {
        const float distance = Distance(course->At(spot) * Vec3{1, 0, 1}, course->At(clearing.spot) * Vec3{1, 0, 1});
        // The road's height beside the clearing, seen from the road here. This keeps the clearing
        // flat where the road slopes, and `offRoad` still lets the land meet the road's edge.
        const float level = (course->At(clearing.spot.z).y - road) * offRoad;
        height = Lerp(level, height, Ramp(clearing.radius + 2, clearing.radius + 16, distance));
    }
    // After the clearings, so it can reshape them too, but before the rim, which it cannot lower.
    if (land.sculpt) height = land.sculpt(spot, height);

    // The outermost hills stand higher than any eye, so that the land's edge is never seen.
    const float rim = 5 + Noise(spot, 60, 5) * 14 - road;
    // The rim is reckoned from y = 0, hence the road's height taken off above: with the road at
    // -10 and noise of 0.5 it stands 22 m over the road.
    return Lerp(height, std::max(height, rim), Ramp(125, kHalfWidth, away));
}

float Ground::Height(const Spot& spot) const {
    const Vec3 place = course->At(spot);
    // At a pass only the ridge counts, and it depends on the side alone, so the land of two pieces
    // meets there at the same height.
    const float height =
        place.y + Lerp(RidgeHeight(spot.side), Relief(spot), Ramp(0, kPassBlend, DistanceToPass(spot.z)));
    // Only the first stretch of a piece is held down. z = 0 itself is left alone, or it would no
    // longer meet the ridge of the piece before.
    if (land.roadStart || spot.z <= 0 || spot.z > kFogHides) return height;
    return std::min(height, HiddenBelow(place.x, place.z));
}

Ground::Column Ground::MakeColumn(float side, float spacing) const {
    // Each column has its own seed, so its points fall the same way each time the land is built.
    RandomSource random(land.seed * 1000 + RoundToInt(side + kHalfWidth));
    const int count = RoundToInt(land.length / spacing);
    Column column;
    for (int i = 0; i <= count; ++i) {
        Spot spot{land.length * i / count, side};
        // Points on the road's edge and on the passes have neighbours to meet.
        if (std::abs(side) > kRoadHalfWidth && i > 0 && i < count) {
            // Neighbours stay at least 0.4 of the spacing apart, so z keeps rising along the
            // column, which AddStrip relies on.
            spot.z += random.Range(-0.3f, 0.3f) * spacing;
            spot.side += random.Range(-0.2f, 0.2f) * spacing;
        }
        column.emplace_back(course->At(spot).x, Height(spot), spot.z);
    }
    return column;
}

/// Zips two columns together, always stepping on along the one that lags.
void Ground::AddStrip(const Column& left, const Column& right) {
    for (std::size_t l = 0, r = 0; l + 1 < left.size() || r + 1 < right.size();) {
        // Steps along the side whose next point has the smaller z, or along the other once one has
        // run out. Next points at 4 and 4.5 mean a step on the side at 4.
        const bool stepsLeft = r + 1 == right.size() || (l + 1 < left.size() && left[l + 1].z <= right[r + 1].z);
        AddFacet(left[l], stepsLeft ? left[l + 1] : right[r + 1], right[r]);
        ++(stepsLeft ? l : r);
    }
}

void Ground::AddFacet(const Vec3& a, const Vec3& b, const Vec3& c) {
    kit::Face face{{a, b, c}, {}};
    const Spot middle = SpotAt(face.Center());
    constexpr float kLevelWithRoad = 0.01f;
    // Leaves out facets level with the road or above it, which would cover it. Those more than a
    // centimetre below stay, as where `sculpt` digs the ground away.
    if (IsOnRoad(middle) && face.Center().y > course->At(middle.z).y - kLevelWithRoad) return;

    // Grass holds up to a slope of about 28 degrees, and from about 44 it is all rock.
    const float bare = 1 - Ramp(0.72f, 0.88f, face.Normal().y);
    face.colors.fill(Lerp(ColorAt(middle), land.rock, bare));
    terrain.faces.push_back(face);
}

void Ground::IndexFacets() {
    cells.resize(CellAt({land.length, kHalfWidth}) + 1);
    for (std::uint32_t index = 0; index < terrain.faces.size(); ++index) {
        Bounds spots;
        for (const Vec3& corner : terrain.faces[index].corners) spots.Encapsulate({SpotAt(corner).side, 0, corner.z});
        // A facet's straight edges cut the corners of the bends.
        constexpr float kSlack = 1;
        const std::size_t first = CellAt({spots.min.z, spots.min.x - kSlack}),
                          last = CellAt({spots.max.z, spots.max.x + kSlack});
        // The facet goes into every cell that its box touches. First 103 and last 155 are rows 2
        // to 3 and columns 1 to 2: cells 103, 104, 154 and 155.
        for (std::size_t row = first / kCellsAcross; row <= last / kCellsAcross; ++row) {
            for (std::size_t column = first % kCellsAcross; column <= last % kCellsAcross; ++column) {
                cells[row * kCellsAcross + column].push_back(index);
            }
        }
    }
}

std::size_t Ground::CellAt(const Spot& spot) const {
    // Clamping keeps the index in the grid for spots off the land. A z of 20 and a side of -150
    // give row 2 and column 6, cell 108.
    const auto row = static_cast<std::size_t>(Clamp(spot.z, 0, land.length) / kCellSize);
    return row * kCellsAcross + static_cast<std::size_t>(Clamp(spot.side + kHalfWidth, 0, 2 * kHalfWidth) / kCellSize);
}

}  // namespace ll::road
