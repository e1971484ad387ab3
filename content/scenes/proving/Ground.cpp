/*
 * Builds the surfaces of the proving ground as coloured models: flat sheets for lake, asphalt and
 * meadow, the paint and cracks that lie on them, and the raised slopes. Ground, Markings and Ramps
 * can be called in any order, since they share only the scene's constant areas and measures. The
 * numbers that Markings letters before each slope come from the same grades that give Ramps its
 * heights.
 */
#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/scenes/proving/Models.h"
#include "platform/math/RandomSource.h"

namespace ll::proving {

using namespace kit;
using namespace palette;

namespace {

const Color kLine = kChalk.Shaded(0.88f);
const Color kYellowLine = kMustard.Shaded(0.95f);

Color LakeColor(const Vec2& place) {
    return Lerp(kSand, kPlaster, 1.4f * PerlinNoise(place.x / 170, place.y / 130)).Shaded(0.92f);
}

Model Circle(const Vec2& center, float radius, float width, const Color& color, const Color& alternate) {
    // The count is even for any radius, so the two colours still alternate where the ring closes:
    // radius 50 gives 116 pieces. Arc has to return one point more than that, since the last piece
    // reads index steps.
    const int steps = 2 * static_cast<int>(radius + 8);
    const Profile inner = Arc(center, radius - width / 2, 0, 360, steps);
    const Profile outer = Arc(center, radius + width / 2, 0, 360, steps);
    Model circle;
    for (int i = 0; i < steps; ++i) {
        circle.AddQuad(OnGround(inner[i]), OnGround(inner[i + 1]), OnGround(outer[i + 1]), OnGround(outer[i]),
                       i % 2 ? color : alternate);
    }
    return circle;
}

/// For a driver who heads along +Z.
Model RoadText(std::string_view text, const Vec2& place, float height) {
    // The stretch comes first, while the letters stand upright, so that once laid down they are
    // long in the direction of travel: a height of 1.8 becomes 3.24 m.
    return Lettering(text, height, kLine).Scaled({1, 1.8f, 1}).Turned(0, 180, 0).Turned(90, 0, 0).At(OnGround(place));
}

Model StartLine(float z) {
    Model squares;
    for (int row = 0; row < 3; ++row) {
        const float y = z + static_cast<float>(row);
        // The middle row starts 1 m further along, which puts its dashes beside its neighbours'
        // gaps and makes a chequered band.
        squares += Dashes({kStraight.min.x + static_cast<float>(row % 2), y}, {kStraight.max.x, y}, 1, 1, 1, kLine);
    }
    return squares;
}

Model PaddockMarkings() {
    Model paint = StartLine(kStraight.min.y + 4);
    for (const float x : {-2.2f, 2.2f}) paint += Stripe({x, -3.5f}, {x, 4}, 0.15f, kYellowLine);
    paint += Stripe({-2.2f, 4}, {2.2f, 4}, 0.15f, kYellowLine);
    paint += Dashes({0, 22}, {0, 50}, 3, 4, 0.18f, kLine);
    paint += RoadText("GO", {0, 14}, 1.8f);
    // Lines of parking bays, 3.2 m apart. AddPaddock sets its wrecks by them, x -47.2 being the
    // middle of the second bay, so move both together.
    paint += Stripe({-52, 40}, {-52, 46}, 0.15f, kLine).Repeated(11, {3.2f, 0, 0});

    // The run-up to the crash wall, with a mark every 10 m.
    for (const float side : {-3.0f, 3.0f}) {
        paint += Dashes({kCrashWall.x + side, -34}, {kCrashWall.x + side, kCrashWall.z}, 2, 2, 0.2f, kYellowLine);
    }
    paint += Stripe({kCrashWall.x - 2, -34}, {kCrashWall.x + 2, -34}, 0.25f, kYellowLine).Repeated(8, {0, 0, 10});
    return paint;
}

/// Cracks that were filled with tar, and those of the lake: without them flat ground gives no sense of speed.
Model Cracks(const Area& area, int count, float length, float width, const Color& color, RandomSource& random) {
    Model cracks;
    for (int i = 0; i < count; ++i) {
        Vec2 at = area.min + area.Size() * Vec2{random.Value(), random.Value()};
        float heading = random.Range(0.0f, kTwoPi);
        for (int bend = 0; bend < 4; ++bend) {
            heading += random.Range(-0.7f, 0.7f);
            const Vec2 next = at + Vec2{std::sin(heading), std::cos(heading)} * (length / 4);
            // A piece that would end outside the area is left out, but the walk goes on, so a
            // later piece may return.
            if (area.Contains(next)) cracks += Stripe(at, next, width, color);
            at = next;
        }
    }
    return cracks;
}

}  // namespace

Color GrassColor(const Vec2& place) {
    const Color dry = Lerp(kGrass, kGrassPale, PerlinNoise(place.x / 47, place.y / 47));
    // Olive sets in where the noise passes about 0.41 and has a share of 0.2 at 0.5. The rough
    // country takes its grass colour from this function too, so meadow and hills match where they
    // meet.
    return Lerp(dry, kGrassOlive, 2.2f * PerlinNoise(place.x / 130 + 9, place.y / 130) - 0.9f);
}

Model Ground() {
    Model ground = Sheet(kLake, 0, 60, LakeColor).Varied(0.015f);
    for (const Area& area : kAsphaltAreas) ground += Sheet(area, 0, 10, AsphaltColor);

    // The meadow is drawn finely where the track is, coarsely beyond, and not at all under the lake.
    const Area near{{-400, -600}, {400, kLake.min.y}};
    ground += Sheet(near, kMeadowLevel, 16, GrassColor).Varied(0.025f);
    // These six fit around the near area and the lake without overlapping: a strip before, one on
    // each side of both, and a strip beyond.
    for (const Area& far :
         {Area{kMeadow.min, {kMeadow.max.x, near.min.y}}, Area{{kMeadow.min.x, near.min.y}, {near.min.x, near.max.y}},
          Area{{near.max.x, near.min.y}, {kMeadow.max.x, near.max.y}},
          Area{{kMeadow.min.x, kLake.min.y}, {kLake.min.x, kLake.max.y}},
          Area{{kLake.max.x, kLake.min.y}, {kMeadow.max.x, kLake.max.y}},
          Area{{kMeadow.min.x, kLake.max.y}, kMeadow.max}}) {
        ground += Sheet(far, kMeadowLevel, 100, GrassColor);
    }
    return ground;
}

Model Markings() {
    // One seeded source feeds the calls in turn, so a changed number of cracks on the lake also
    // moves those in the asphalt.
    RandomSource random(5);
    Model paint = Cracks({{-250, kLake.min.y}, {250, kLake.max.y}}, 3000, 14, 0.14f, kGravel, random);
    for (const Area& area : kAsphaltAreas) {
        // One crack for every 130 square metres, rounded down: the country lane, 11 by 22 m, gets
        // one.
        const int count = static_cast<int>(area.Size().x * area.Size().y / 130);
        paint += Cracks(area, count, 6, 0.07f, kAsphalt.Shaded(0.78f), random);
    }

    const float start = kStraight.min.y + 10, end = kStraight.max.y;
    paint += Dashes({0, start}, {0, end}, 4, 8, 0.2f, kLine);
    paint += Dashes({kStraight.max.x - 0.6f, start}, {kStraight.max.x - 0.6f, end}, 17, 0, 0.2f, kLine).PairedX();
    paint += Dashes({9, end}, {9, kLake.max.y}, 12, 12, 0.45f, kRustDark).PairedX();
    paint += PaddockMarkings();

    paint += Circle(kSkidPad.Center(), 50, 1.1f, kRed, kLine);
    paint += Circle(kSkidPad.Center(), 34, 0.25f, kLine, kLine);
    paint += Circle(kSkidPad.Center(), 18, 0.25f, kYellowLine, kYellowLine);
    for (const Slope& slope : kSlopes)
        paint += RoadText(std::to_string(RoundToInt(slope.grade * 100)), {slope.x, kSlopeFoot - 6}, 2.2f);
    return paint;
}

Model Ramps() {
    Model ramps;
    for (const Slope& slope : kSlopes) {
        const float height = slope.grade * kSlopeRun;
        const Profile side{{0, 0}, {kSlopeRun, height}, {2 * kSlopeRun, height}, {3 * kSlopeRun, 0}};
        Model ramp = ExtrudeX(side, kSlopeWidth, kConcrete).PaintedBy([](const Face& face) {
            return face.Normal().y > 0.5f ? kAsphalt.Shaded(1.35f) : kConcrete;
        });
        // Striped kerbs keep a car from dropping off the side.
        constexpr int kKerbsAStretch = 8;
        for (int i = 0; i < 3 * kKerbsAStretch; ++i) {
            const auto at = [&](int kerb) {
                // Taken from i and not from kerb, so that at(8), the far end of a stretch's last
                // kerb, is still that stretch's own corner. For i = 11 the kerb spans 3/8 to 4/8
                // of stretch 1.
                const int stretch = i / kKerbsAStretch;
                const Vec2 place = Lerp(side[stretch], side[stretch + 1], static_cast<float>(kerb) / kKerbsAStretch);
                return Vec3{kSlopeWidth / 2 - 0.1f, place.y + 0.15f, place.x};
            };
            const int kerb = i % kKerbsAStretch;
            ramp += Beam(at(kerb), at(kerb + 1), {0.35f, 0.6f}, i % 2 ? kRed : kChalk).PairedX();
        }
        // Moved last, because PairedX mirrors the kerbs across the ramp's own middle at x 0.
        ramps += ramp.At(slope.x, 0, kSlopeFoot);
    }
    return ramps;
}

}  // namespace ll::proving
