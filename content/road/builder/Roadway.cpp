/*
 * Lays the road row by row along a course and sorts the faces into three models: the asphalt with
 * its shoulders, the paint and wear on top, and a plain band for the solid road. Rows are
 * independent except where their edges meet, so the ragged edge is worked out from z alone and not
 * from chance. One random generator runs through all the rows in turn, so one draw more or less
 * changes the look of everything after it.
 */
#include "content/road/builder/Roadway.h"

#include "content/kit/Palette.h"
#include "platform/math/RandomSource.h"

namespace ll::road {

using namespace palette;

namespace {

constexpr float kLineWidth = 0.16f;
constexpr float kEdgeLine = kAsphaltHalfWidth - 0.5f;
constexpr int kRowsADash = 3;

/// One row of the road, which is flat, so that whatever is drawn within it lies exactly on it.
struct Row {
    const Course& course;
    float z;

    /// `along` is in 0..1.
    Vec3 At(float side, float along) const { return course.At(Spot{z + along * kRowLength, side}); }

    // `left` must be the smaller x, as the order of the corners decides which way the quad faces.
    void AddBand(kit::Model& model, float left, float right, const Color& color, float from = 0, float to = 1) const {
        model.AddQuad(At(left, from), At(left, to), At(right, to), At(right, from), color);
    }
};

/// The asphalt has crumbled at its edges, alike for the two rows that share a cross-section.
float EdgeAt(float z, float side) {
    // `side` is -1 or 1. The edge strays by at most 0.16 from the asphalt's half width, and by
    // nothing at z = 0, where the second sine is zero.
    return side * (kAsphaltHalfWidth + std::sin(z * 1.15f + side) * std::sin(z * 0.37f) * 0.16f);
}

void AddSurface(kit::Model& surface, const Row& row, RandomSource& random) {
    // The noise is sampled at z times 0.03, so the shade drifts slowly from row to row instead of
    // flickering.
    const Color asphalt = kAsphalt.Shaded(Lerp(0.9f, 1.12f, PerlinNoise(row.z * 0.03f, 0.5f)));
    // Tyres have polished two tracks into each lane.
    constexpr float kTracks[] = {-2.9f, -2.2f, -1.3f, -0.6f, 0.6f, 1.3f, 2.2f, 2.9f};
    // Odd bands are the darker tracks: -2.9 to -2.2 is one, -2.2 to -1.3 is bare asphalt, and so
    // on across the road.
    for (std::size_t i = 1; i < std::size(kTracks); ++i) {
        row.AddBand(surface, kTracks[i - 1], kTracks[i], asphalt.Shaded(i % 2 ? 0.95f : 1));
    }
    for (float side : {-1.0f, 1.0f}) {
        // The last row takes its far edge from z = 0, where the asphalt has its plain width, so
        // that it matches the start of a course.
        const float next = row.z + kRowLength < row.course.Length() ? row.z + kRowLength : 0;
        const Vec3 from = row.At(EdgeAt(row.z, side), 0), to = row.At(EdgeAt(next, side), 1);
        kit::Model edge;
        edge.AddQuad(row.At(side * kTracks[7], 0), row.At(side * kTracks[7], 1), to, from, asphalt);
        // The shoulder's quad is split along its diagonal, so that each half gets a shade of its
        // own.
        edge.AddTriangle(from, to, row.At(side * kRoadHalfWidth, 1), kGravel.Shaded(random.Range(0.93f, 1.0f)));
        edge.AddTriangle(from, row.At(side * kRoadHalfWidth, 1), row.At(side * kRoadHalfWidth, 0),
                         Lerp(kGravel, kDirt, random.Range(0.1f, 0.4f)));
        // The corners are ordered for the right side. Mirroring them to the left turns the faces
        // over, and this turns them back.
        surface += side < 0 ? edge.InsideOut() : edge;
    }
}

void AddLines(kit::Model& paint, const Row& row, RandomSource& random) {
    const auto worn = [&](const Color& color) { return Lerp(color, kAsphalt, random.Range(0.1f, 0.35f)); };
    // Rows 1, 4, 7 and so on, counted from z = 0 and not from `startZ`, carry a dash. Rounding
    // absorbs the error that adding up z leaves.
    if (RoundToInt(row.z / kRowLength) % kRowsADash == 1)
        row.AddBand(paint, -kLineWidth * 0.6f, kLineWidth * 0.6f, worn(kGold));
    for (float side : {-kEdgeLine, kEdgeLine}) {
        // About one stretch in eight breaks off partway through its row.
        row.AddBand(paint, side - kLineWidth / 2, side + kLineWidth / 2, worn(kCream), 0,
                    random.Chance(0.12f) ? random.Value() : 1);
    }
}

void AddWear(kit::Model& paint, const Row& row, RandomSource& random) {
    // A tenth of the rows get a patch and about 31% a crack (0.35 of the other 0.9). The rest stay
    // plain.
    const float lane = random.Chance(0.5f) ? 1 : -1;
    if (random.Chance(0.1f)) {
        // At its widest a patch reaches from 0.3 to 3.0 off the centre, so it never crosses the
        // middle line.
        const float middle = lane * random.Range(1.3f, 2.0f), half = random.Range(0.5f, 1.0f);
        row.AddBand(paint, middle - half, middle + half, kAsphalt.Shaded(random.Range(0.78f, 0.88f)), 0.1f,
                    random.Range(0.5f, 1.0f));
    } else if (random.Chance(0.35f)) {
        constexpr float kCrackWidth = 0.022f;
        // A crack of five steps drifts by at most 0.275, so from a start between 0.3 and 0.7 it
        // keeps within the row's 0..1.
        Vec2 from{lane * 1.7f - 1.4f, random.Range(0.3f, 0.7f)};
        for (int steps = random.Range(3, 6); steps > 0; --steps) {
            const Vec2 to = from + Vec2{0.55f, random.Range(-0.055f, 0.055f)};
            paint.AddQuad(row.At(from.x, from.y), row.At(from.x, from.y + kCrackWidth),
                          row.At(to.x, to.y + kCrackWidth), row.At(to.x, to.y), kAsphalt.Shaded(0.66f));
            from = to;
        }
    }
}

}  // namespace

Roadway::Roadway(const Course& course, float startZ, std::uint32_t seed) {
    RandomSource random(seed);
    for (float z = startZ; z < course.Length(); z += kRowLength) {
        const Row row{course, z};
        AddSurface(surface, row, random);
        AddLines(paint, row, random);
        AddWear(paint, row, random);
        row.AddBand(solid, -kRoadHalfWidth, kRoadHalfWidth, kAsphalt);
    }
}

}  // namespace ll::road
