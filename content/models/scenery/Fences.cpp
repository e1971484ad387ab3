/*
 * Builds roadside barriers and power lines as models laid out directly between the points the
 * caller gives. Fence divides a stretch into equal spans and hands each to FenceSpan, which seeds
 * one random source and passes it to the builder for the style. Builders that use posts set one at
 * the start and leave the far end bare, since the next span's post, or the one Fence adds last,
 * closes it. Boulders and crags come from the nature models instead, turned and moved into line.
 * PowerPole and PowerWires share two constants that keep wires and fittings together.
 */
#include "content/models/scenery/Fences.h"

#include <span>

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/scenery/Nature.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

// PowerWires hangs its hooks from this same height, so a change moves the arm and the wires
// together.
constexpr float kArmHeight = 7.4f;
// Distance of either wire from the pole's axis. The arm reaches 1.15 m to a side, half of 2.3, and
// has to stay longer than this.
constexpr float kWireSpread = 0.95f;

/// Thin parts that end inside a post or the ground need no end faces.
Model Bar(const Vec3& from, const Vec3& to, const Vec2& section, const Color& color) {
    // A face whose normal lies within about 26 degrees of this axis counts as an end. The two
    // points must differ, or there is no axis to normalise.
    const Vec3 along = Normalized(to - from);
    return Beam(from, to, section, color).Without([&](const Face& face) {
        return std::abs(Dot(face.Normal(), along)) > 0.9f;
    });
}

// The post goes 0.4 m below its foot, so uneven ground shows no gap under it and the bottom face
// can be dropped.
Model Post(const Vec3& foot, float height, float width, const Color& color) {
    return Block({-width / 2, -0.4f, -width / 2}, {width / 2, height, width / 2}, color)
        .Without([](const Face& face) { return face.Normal().y < 0; })
        .At(foot);
}

// Turns local +Z to the level heading of the span, so a piece built with its length along Z stays
// upright on a slope.
Quat Along(const Vec3& from, const Vec3& to) {
    return LookRotation(Flat(to - from));
}

Model Rails(const Vec3& from, const Vec3& to, RandomSource& random) {
    Model span = Post(from, random.Range(1.25f, 1.4f), 0.17f, kWoodGrey.Shaded(0.8f));
    for (float y : {0.55f, 1.05f}) {
        // Either end of a rail gets its own shift of up to 6 cm, so rails slope a little and need
        // not line up with those of the next span.
        span += Bar(from + kUp * (y + random.Range(-0.06f, 0.06f)), to + kUp * (y + random.Range(-0.06f, 0.06f)),
                    {0.07f, 0.15f}, Lerp(kWoodGrey, kWood, random.Value()));
    }
    return span;
}

Model Wire(const Vec3& from, const Vec3& to, RandomSource& random) {
    Model span = Post(from, random.Range(1.3f, 1.5f), 0.14f, Lerp(kWoodGrey, kWoodDark, random.Value()));
    for (float y : {0.45f, 0.82f, 1.18f}) span += Rod(from + kUp * y, to + kUp * y, 0.02f, kIron, 3);
    return span;
}

Model Pickets(const Vec3& from, const Vec3& to, RandomSource& random) {
    Model span = Post(from, 1.15f, 0.12f, kCream.Shaded(0.85f)) +
                 Bar(from + kUp * 0.6f, to + kUp * 0.6f, {0.04f, 0.09f}, kWoodGrey);
    constexpr int kPickets = 8;
    // Starts at 1 because this span's post fills place 0 and the next post place 8. A span of 2.4
    // m gives a picket every 0.3 m, and about one in twelve is left out.
    for (int i = 1; i < kPickets; ++i) {
        if (random.Chance(0.08f)) continue;
        const Model picket = Polygon({{0.03f, -0.1f, -0.07f},
                                      {0.03f, 0.9f, -0.07f},
                                      {0.03f, 1.02f, 0},
                                      {0.03f, 0.9f, 0.07f},
                                      {0.03f, -0.1f, 0.07f}},
                                     kCream.Shaded(random.Range(0.82f, 1.0f)));
        span.Add(picket.TwoSided(), Lerp(from, to, static_cast<float>(i) / kPickets),
                 Along(from, to) * Euler(random.Range(-3.0f, 3.0f), 0, 0));
    }
    return span;
}

Model Guardrail(const Vec3& from, const Vec3& to, RandomSource& random) {
    const Color steel = Lerp(kSteel.Shaded(1.15f), kWoodGrey, random.Value() * 0.5f);
    return {Post(from, 0.85f, 0.13f, kIron), Bar(from + kUp * 0.72f, to + kUp * 0.72f, {0.2f, 0.13f}, steel),
            Bar(from + kUp * 0.53f, to + kUp * 0.53f, {0.2f, 0.13f}, steel.Shaded(0.9f))};
}

Model StoneWall(const Vec3& from, const Vec3& to, RandomSource& random) {
    constexpr int kStones = 3;
    const float length = Length(to - from) / kStones;
    Model span;
    for (int course = 0; course < 2; ++course) {
        const float width = course ? 0.6f : 0.85f, height = course ? 0.5f : 1;
        for (int i = 0; i < kStones; ++i) {
            const Color stone = Lerp(kRockDark, kConcrete, random.Range(0.25f, 0.9f));
            const Model block = Taper({width, length}, {width * 0.8f, length * 0.86f}, height, stone)
                                    .Jittered(0.08f, random.Range(1, 999));
            // The upper course is shifted by 0.4 of a stone, so its stones cover the joints below.
            // Their centres fall at 0.3, 0.63 and 0.97 of the span, and the last one reaches over
            // into the next span to cover that joint too.
            const Vec3 place =
                from + (to - from) * ((i + 0.5f + course * 0.4f) / kStones) + kUp * (course ? 0.8f : 0.12f);
            span.Add(block.Without([](const Face& face) { return face.Normal().y < -0.5f; }).DarkenedBelow(0.8f), place,
                     Along(from, to));
        }
    }
    return span;
}

Model Sheets(const Vec3& from, const Vec3& to, RandomSource& random) {
    constexpr Color kScrap[] = {kRust, kSteel, kTealDark, kRust, kWoodGrey, kSteel, kTeal, kRustDark};
    constexpr int kSheets = 3, kFolds = 4;
    Model span = Post(from, 2.75f, 0.2f, kWoodDark) + Bar(from + kUp * 1.9f, to + kUp * 1.9f, {0.14f, 0.1f}, kWoodDark);
    // Half the depth of the corrugation, sideways from the line of the fence.
    const Vec3 across = Along(from, to) * kRight * 0.035f;
    for (int sheet = 0; sheet < kSheets; ++sheet) {
        const Color paint = Lerp(random.Pick(kScrap), kWoodGrey, 0.3f);
        const Vec3 top = kUp * random.Range(2.25f, 2.6f), bottom = kUp * -0.4f;
        // Even folds lie on one side of the line and odd ones on the other. Because kFolds is
        // even, a sheet ends on the side where the next begins and their edges meet: fold 4 of
        // sheet 0 and fold 0 of sheet 1 are both a third of the way along.
        const auto foldAt = [&](int fold) {
            return Lerp(from, to, static_cast<float>(sheet * kFolds + fold) / (kSheets * kFolds)) +
                   (fold % 2 ? across : -across);
        };
        Model iron;
        for (int i = 0; i < kFolds; ++i) {
            // Rust runs down from the nail holes and creeps up from the wet ground, fold by fold.
            const Color fold = Lerp(paint, kRust, random.Chance(0.35f) ? random.Range(0.25f, 0.6f) : 0);
            const std::size_t first = iron.faces.size();
            iron.AddQuad(foldAt(i) + bottom, foldAt(i) + top, foldAt(i + 1) + top, foldAt(i + 1) + bottom, fold);
            for (Face& face : std::span(iron.faces).subspan(first)) {
                // Only the quad just added is touched. Its lower corners are under the ground and
                // its upper ones above, so the dark rust fades out up the sheet. The test is on y
                // itself, not on the height above the foot.
                for (int c = 0; c < 3; ++c) {
                    if (face.corners[c].y < 0) face.colors[c] = Lerp(face.colors[c], kRustDark, 0.55f);
                }
            }
        }
        span += iron.DarkenedBelow(0.75f).TwoSided();
    }
    return span;
}

}  // namespace

float SpanLength(FenceStyle style) {
    switch (style) {
        case FenceStyle::Pickets: return 2.4f;
        case FenceStyle::Sheets: return 3.2f;
        case FenceStyle::Wire: return 5;
        case FenceStyle::Crags: return 8;
        // Rails, Guardrail, StoneWall and Boulders share this length.
        default: return 4;
    }
}

Model FenceSpan(FenceStyle style, const Vec3& from, const Vec3& to, std::uint32_t seed) {
    RandomSource random(seed);
    const Vec3 middle = (from + to) * 0.5f;
    const float length = Length(to - from);
    switch (style) {
        case FenceStyle::Rails: return Rails(from, to, random);
        case FenceStyle::Wire: return Wire(from, to, random);
        case FenceStyle::Pickets: return Pickets(from, to, random);
        case FenceStyle::Guardrail: return Guardrail(from, to, random);
        case FenceStyle::StoneWall: return StoneWall(from, to, random);
        case FenceStyle::Sheets: return Sheets(from, to, random);
        case FenceStyle::Boulders:
            // Longer than the span, as the crags below are too, so neighbours overlap and leave no
            // gap to see through.
            return Rock({random.Range(2.0f, 3.0f), random.Range(2.2f, 4.2f), length * 1.35f},
                        Lerp(kRock, kRockDark, random.Value()), seed)
                .Turned(Along(from, to))
                .At(middle + kUp * 0.3f);
        case FenceStyle::Crags:
            return Crag({5, random.Range(4.0f, 10.0f), length * 1.6f}, seed, kClay).Turned(Along(from, to)).At(middle);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

Model Fence(FenceStyle style, const Vec3& from, const Vec3& to, std::uint32_t seed) {
    // Rounds to the nearest count and stretches the spans to fit: 10 m of pickets at 2.4 m gives 4
    // spans of 2.5 m. Even a very short fence gets one span.
    const int spans = std::max(1, RoundToInt(Length(to - from) / SpanLength(style)));
    const auto postAt = [&](int i) { return Lerp(from, to, static_cast<float>(i) / spans); };
    Model fence;
    for (int i = 0; i < spans; ++i) fence += FenceSpan(style, postAt(i), postAt(i + 1), seed + i);
    // Scrap sheets get a closing post as tall as their others.
    return fence + Post(to, style == FenceStyle::Sheets ? 2.75f : 1.1f, 0.16f, kWoodGrey.Shaded(0.8f));
}

Model PowerPole() {
    // Made for the +X side alone; PairedX mirrors the insulator and the brace to the other.
    const Model fittings = {Cone(0.07f, 0.04f, 0.22f, kGlass, 4).At(kWireSpread, kArmHeight + 0.16f, 0),
                            Bar({0, kArmHeight - 0.8f, 0}, {0.7f, kArmHeight, 0}, {0.05f, 0.05f}, kIron)};
    return {TaperedRod({0, -1, 0}, {0, kArmHeight + 0.6f, 0}, 0.17f, 0.11f, kWoodDark, 6),
            Box({2.3f, 0.13f, 0.12f}, kWoodGrey).At(0, kArmHeight, 0), fittings.PairedX()};
}

Model PowerWires(const Vec3& from, const Vec3& to) {
    Model wires;
    // The offset is along the world's X, which matches the poles' arms only while the poles are
    // not turned.
    for (float x : {-kWireSpread, kWireSpread}) {
        const Vec3 hook{x, kArmHeight + 0.25f, 0};
        wires += Tube(Sagging(from + hook, to + hook, 0.9f, 5), 0.028f, kCharcoal, 3);
    }
    return wires;
}

std::vector<Vec3> Sagging(const Vec3& from, const Vec3& to, float sag, int spans) {
    std::vector<Vec3> line;
    for (int i = 0; i <= spans; ++i) {
        const float t = static_cast<float>(i) / spans;
        // A parabola below the straight line, zero at both ends and `sag` at t = 0.5. An odd count
        // has no point there: with sag 0.9 and 5 spans the lowest points, at t = 0.4 and 0.6, hang
        // 0.864 m. `spans` must be at least 1, as t divides by it.
        line.push_back(Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)));
    }
    return line;
}

}  // namespace ll::models
