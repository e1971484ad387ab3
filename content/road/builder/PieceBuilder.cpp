/*
 * Turns calls that place things along one piece of road into drawn batches, solids, fittings and
 * circles of taken ground. The constructor sets the course and spreads the land and the road
 * first, since later calls place things by them. Looks go into a batch of the stretch they stand
 * in, while solids gather in models for the whole piece, and Finish bakes both into the plan.
 * Scattering can avoid only circles and waters that are already recorded, so fixed things must be
 * placed before it. The calls share one random source, so a changed call can shift what later ones
 * draw.
 */
#include "content/road/builder/PieceBuilder.h"

#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Props.h"
#include "content/road/builder/Flora.h"
#include "content/road/builder/Pass.h"
#include "content/road/builder/Roadway.h"
#include "content/road/houses/HouseDesign.h"

namespace ll::road {

using namespace kit;
using namespace palette;

namespace {

// Each stretch's batches are baked into chunks of their own, so this is also the length of road
// whose scenery is drawn or dropped together, m.
constexpr float kStretchLength = 64;
/// Anything farther beyond the fence than this cannot be touched and needs no collider.
constexpr float kOutOfReach = 1.5f;
/// What hangs lower than this, a van's roof rack and load, stops the van rather than reach into its cab.
constexpr float kVanTop = 3.2f;
/// Shadows from farther out never reach the road.
constexpr float kShadowReach = 24;

/// The least share of its size that a plant is shrunk to.
constexpr float kStunted = 0.35f;

/// A fence's solid is a slab this thick round the line of its posts, m. Through a sheet of no thickness a van that
/// slides or swings into it gets a corner, and then at times the rest of itself.
constexpr float kFenceSolidThickness = 0.3f;
/// How far the slab reaches into the ground, so that no dip between two posts leaves a gap under it, m.
constexpr float kFenceSolidFooting = 0.4f;

/// The solid of one span, `height` m above its posts' feet. It overlaps the next one's at the post, so that no corner
/// is left open.
Model FenceSlab(const Vec3& from, const Vec3& to, float height) {
    // Half the thickness, so the slab reaches 0.15 m past each post; across, at a right angle to
    // it, gets the same length.
    const Vec3 along = Normalized(Flat(to - from)) * (kFenceSolidThickness / 2);
    const Vec3 across = Cross(kUp, along);
    const Vec3 low = kUp * -kFenceSolidFooting, high = kUp * height;
    const Vec3 start = from - along, end = to + along;
    Model slab;
    for (const Vec3& side : {across, -across})
        slab.AddQuad(start + side + low, start + side + high, end + side + high, end + side + low, kWhite);
    for (const Vec3& post : {start, end})
        slab.AddQuad(post + across + low, post + across + high, post - across + high, post - across + low, kWhite);
    // The bottom gets no face, as it lies 0.4 m in the ground.
    slab.AddQuad(start + across + high, start - across + high, end - across + high, end + across + high, kWhite);
    return slab;
}

// Measured to the corner of the box, not to its side, so the circle holds the model however it is
// turned: extents of 3 m and 4 m give 5 m.
float RadiusOf(const Bounds& bounds) {
    return Length(Flat(bounds.Extents()));
}

// Works on a copy, so the shared kinds keep their own colours. White blades come out in exactly
// the tint.
Model Tinted(Model model, const Color& tint) {
    for (Face& face : model.faces) {
        for (Color& color : face.colors) color = {color.r * tint.r, color.g * tint.g, color.b * tint.b};
    }
    return model;
}

}  // namespace

// Members are set up in the order the header declares them, so the seed and the length are read
// from ground, as land has been moved from by then. The extra stretch takes z = Length() when the
// length is a multiple of 64: 640 m gives 11 stretches, and z = 640 falls in the one at index 10.
PieceBuilder::PieceBuilder(Landscape land)
    : ground(std::move(land)),
      random(ground.Lie().seed),
      stretches(static_cast<std::size_t>(Length() / kStretchLength) + 1) {
    plan.course = ground.GetCourse();
    plan.isSandy = ground.Lie().isSandy;
    Roadway roadway(*plan.course, ground.Lie().roadStart.value_or(0), ground.Lie().seed);
    Spread(kGround, ground.Terrain());
    Spread(kGround, roadway.surface);
    Spread(kPaint, roadway.paint);
    // Kept apart from the obstacles, since it is baked into a collision mesh of its own.
    roadSolid = std::move(roadway.solid);
}

Mark PieceBuilder::MarkAt(const Spot& spot, float heading) const {
    return {ground.At(spot), plan.course->Heading(spot.z) + heading};
}

void PieceBuilder::Put(const Model& model, const Mark& mark, Solid solid) {
    Place(model, mark.position, mark.Rotation(), solid);
}

void PieceBuilder::Put(const Model& model, const Spot& spot, float heading, Solid solid) {
    Put(model, MarkAt(spot, heading), solid);
}

// Goes into no batch and no solid, as the fitting brings the model itself. Only its circle is
// recorded here, so that nothing is scattered into it.
void PieceBuilder::PutLoose(const Model& model, const Spot& spot, float heading, float mass) {
    const Mark mark = MarkAt(spot, heading);
    const Bounds area = Footprint(model).GetBounds();
    taken.push_back({mark.position + mark.Rotation() * area.Center(), RadiusOf(area)});
    Fit(Knockable(model, mark, mass));
}

// Takes the ground's height at four points, 0.7 of the way to the model's ends and sides, and
// tilts the model to them. The ground at the spot itself does not count: the model rests at the
// middle of the front and back points.
void PieceBuilder::Lay(const Model& model, const Spot& spot, float heading) {
    const Mark mark = MarkAt(spot, heading);
    const Vec3 reach = model.GetBounds().Extents() * 0.7f;
    const auto under = [&](const Vec3& local) { return ground.At(ground.SpotAt((mark * Mark{local}).position)); };
    const Vec3 front = under(kForward * reach.z), back = under(-kForward * reach.z);
    // The order of the factors matters: forward (0, 0, 1) cross right (1, 0, 0) is (0, 1, 0).
    // Swapped, they would turn the model upside down.
    const Vec3 up = Cross(front - back, under(kRight * reach.x) - under(-kRight * reach.x));
    // A wreck's load and roof overhang its wheels, and would otherwise take in a van that drives at them.
    Place(model, (front + back) * 0.5f, LookRotation(front - back, Normalized(up)), Solid::Footprint, true);
}

// Checks no circles, so it may stand in what was put before. A model too tall for its place is
// left out whole, where Scatter would first try to shrink it.
void PieceBuilder::Plant(const Model& model, const Spot& spot, float heading, Solid solid) {
    const Mark mark = MarkAt(spot, heading);
    if (model.GetBounds().max.y > Headroom(mark.position)) return;
    Put(model, mark, solid);
    // Put has already added the footprint; boughs and crown matter only where the van and its
    // camera can come.
    if (solid != Solid::None && ground.BeyondFence(spot) <= kOutOfReach) {
        branches.Add(Skirt(model, kVanTop), mark.position, mark.Rotation());
        AddCrown(Overhead(model), mark.position, mark.Rotation(), 1);
    }
}

// The count is of tries, not of copies: a try is dropped where the noise leaves a gap between
// clumps, where the plant would have to shrink too far, or where the ground is taken. What depends
// only on the model is worked out once per kind, before the tries.
void PieceBuilder::Scatter(const Scattering& scattering) {
    struct Kind {
        const Model& model;
        const Model* fromAfar;
        float afarFrom;
        Model footprint;
        Vec3 reach;
        Bounds crown;
        Model skirt;
    };
    std::vector<Kind> kinds;
    const flora::StandIns afar = flora::StandInsFor(scattering.kinds);
    for (const Model& model : scattering.kinds) {
        const bool isSolid = scattering.solid != Solid::None;
        const Model* fromAfar = afar.kinds ? &(*afar.kinds)[kinds.size()] : nullptr;
        kinds.push_back({model, fromAfar, afar.from, isSolid ? Footprint(model) : Model{}, model.GetBounds().max,
                         isSolid ? Overhead(model) : Bounds{}, isSolid ? Skirt(model, kVanTop) : Model{}});
    }
    // The noise seldom leaves 0.25..0.75.
    const float clumpsAbove = scattering.cover < 1 ? Lerp(0.72f, 0.28f, scattering.cover) : 0;

    for (int i = 0; i < scattering.count; ++i) {
        // All of a try's random numbers are drawn before the first check that can drop it, so a
        // dropped try does not shift the ones after it.
        const float side = scattering.onlySide != 0 ? scattering.onlySide : random.Chance(0.5f) ? 1 : -1;
        const Spot spot{random.Range(scattering.stretch.x, std::min(scattering.stretch.y, Length())),
                        side * random.Range(scattering.sides.x, scattering.sides.y)};
        const Kind& kind = random.Pick(kinds);
        const float wanted = random.Range(scattering.scales.x, scattering.scales.y);
        const Quat turn = Yaw(random.Range(0.0f, 360.0f));
        // With a cover of 0.42 the bound is 0.72 - 0.42 * 0.44, about 0.535, and spots with less
        // noise stay bare. Larger plants go by the ground's woodedness, so those of separate calls
        // gather in the same woods.
        if ((scattering.detail <= Detail::Near ? ground.Noise(spot, 7, 7) : ground.Woodedness(spot)) < clumpsAbove)
            continue;
        const Vec3 place = ground.At(spot);
        // Just past the pass only young trees stay out of sight.
        const float scale =
            std::min(wanted, Headroom(place - kRight * (Sign(place.x) * kind.reach.x * wanted / 2)) / kind.reach.y);
        // A plant 8 m tall that wants scale 1 shrinks to 0.5 under 4 m of headroom and is kept;
        // under 2 m it would be 0.25 and is left out. Where the ground itself shows, the headroom
        // is negative and the plant goes too.
        if (scale < wanted * kStunted || !IsFree(place, scattering.detail)) continue;

        const Batch batchOf = BatchFor(scattering.detail, spot);
        Stretch& stretch = StretchAt(spot.z);
        Model& batch = stretch.batches[batchOf];
        if (scattering.detail == Detail::Grass) {
            batch.Add(Tinted(kind.model, ground.ColorAt(spot)), place, turn, scale);
        } else {
            // Taken before the copy is added, so that first and the size afterwards bound exactly
            // this copy's faces. FromAfar relies on these runs being in rising order, which holds
            // as long as faces are only appended.
            const std::size_t first = batch.faces.size();
            batch.Add(kind.model, place, turn, scale);
            if (kind.fromAfar) {
                StandIn& standIn = stretch.standIns[batchOf].emplace_back(first, batch.faces.size(), kind.afarFrom);
                standIn.model.Add(*kind.fromAfar, place, turn, scale);
            }
        }
        // Copies that get no solid record no circle either, so others may grow into them.
        if (scattering.solid == Solid::None || ground.BeyondFence(spot) > kOutOfReach) continue;
        obstacles.Add(kind.footprint, place, turn, scale);
        branches.Add(kind.skirt, place, turn, scale);
        AddCrown(kind.crown, place, turn, scale);
        // Room for the walker between any two.
        taken.push_back({place, RadiusOf(kind.footprint.GetBounds()) * scale + 1.5f});
    }
}

// The model's axes are the piece's, not turned with the road. Its own height is kept on top of the
// ground's and the lift.
void PieceBuilder::Drape(const Model& flat, const Spot& spot) {
    constexpr float kFacet = 3, kCoat = 0.002f;
    // Each coat lies 2 mm above the one before, so that later paint covers earlier paint instead
    // of flickering through it.
    paintLift += kCoat;
    const Vec3 origin = plan.course->At(spot);
    // A large facet would cut through humps between its corners, so the sheet is split before its
    // corners are set on the ground.
    Spread(kPaint, flat.Subdivided(kFacet).Deformed([&](Vec3 local) {
        return ground.At(ground.SpotAt(origin + local)) + kUp * (paintLift + local.y);
    }));
}

void PieceBuilder::Patch(const Spot& spot, const Vec2& radii, const Color& color) {
    constexpr int kCorners = 18;
    Profile rim = Ellipse(radii, kCorners);
    for (Vec2& point : rim) point *= random.Range(0.86f, 1.1f);
    const Vec3 origin = plan.course->At(spot);
    // Moves a corner sideways until it is no nearer the centre line than 0.6 m inside the road's
    // edge, on the patch's own side. If that bound were 4 m, a corner at 1 m would move by 3 m,
    // and one 1 m across the line by 5 m. Short of where the road begins, corners stay where they
    // are.
    const auto offRoad = [&](Vec3 local) {
        const float side = ground.SpotAt(origin + local).side;
        const bool isByRoad = origin.z + local.z >= ground.Lie().roadStart.value_or(0);
        return isByRoad
                   ? local + kRight * (Sign(spot.side) * std::max(0.0f, kRoadHalfWidth - 0.6f - side * Sign(spot.side)))
                   : local;
    };
    Model patch;
    const Ring ring = RingAtY(rim, 0);
    for (int i = 0; i < kCorners; ++i) patch.AddTriangle({}, ring[(i + 1) % kCorners], ring[i], color);
    const Color damp = color.Shaded(0.86f);
    // The order counts: scaling the height by zero flattens what the jitter raised, and the
    // corners are moved off the road after the jitter, which could otherwise push them back onto
    // it.
    Drape(patch.Subdivided(2.9f)
              .Jittered(0.3f)
              .Scaled({1, 0, 1})
              .Weathered(damp, 0.35f, 3.5f)
              .Deformed(offRoad)
              .Varied(0.035f),
          spot);

    // Radii of 5 m and 4 m give 8 stones.
    for (int stones = RoundToInt(radii.x * radii.y * 0.4f); stones > 0; --stones) {
        // The root spreads the stones evenly over the area; the bare random value would crowd them
        // round the middle.
        const Vec3 place = ground.At(ground.SpotAt(origin + offRoad(random.Pick(ring) * std::sqrt(random.Value()))));
        const Model& stone = random.Pick(flora::Pebbles());
        BatchAt(kNear, place.z).Add(stone, place + kUp * paintLift, Yaw(stones * 40.0f), random.Range(0.15f, 0.5f));
    }
    // The rim shrinks to no less than 0.86 of the radii, so this circle keeps within it. The ends
    // of a long patch stay open to scattering.
    Reserve(spot, std::min(radii.x, radii.y) * 0.85f);
}

// The surface is level, at the road's height at the first spot plus `level`, however the road
// climbs on the way. Its rectangle lies along the piece's axes and does not follow bends between
// the two spots.
void PieceBuilder::Flood(const Spot& from, const Spot& to, float level) {
    const float y = plan.course->At(from.z).y + level;
    Bounds water;
    for (const Spot& corner : {from, to}) water.Encapsulate({plan.course->At(corner).x, y, corner.z});
    const Model sheet =
        Quad(water.min, {water.min.x, y, water.max.z}, water.max, {water.max.x, y, water.min.z}, palette::kWater)
            .Subdivided(9);
    const auto depthAt = [&](const Vec3& place) { return y - ground.At(ground.SpotAt(place)).y; };
    // A face goes only if the ground is more than 1 m above the water at all its corners. Those
    // nearer the shore stay and run into the bank, so no gap shows at the water's edge.
    const auto isDry = [&](const Face& face) {
        return std::ranges::all_of(face.corners, [&](const Vec3& corner) { return depthAt(corner) < -1; });
    };
    const auto shaded = [&](const Face& face) {
        return Lerp(Lerp(palette::kWater, kSand, 0.3f), kTealDark, depthAt(face.Center()) / 3);
    };
    Spread(kWater, sheet.Without(isDry).PaintedBy(shaded).Jittered(0.07f));
    // Lowered only after the sheet is built from it. IsFree then finds the bed under water at any
    // depth, while ground that rises above the surface stays free.
    water.min.y = -Bounds::kFar;
    waters.push_back(water);
}

// Records no circles, so whatever must stay clear of the fence needs a Reserve of its own.
void PieceBuilder::Fence(models::FenceStyle style, const std::vector<Spot>& corners) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 start = plan.course->At(corners[i - 1]), end = plan.course->At(corners[i]);
        // Spans are stretched or squeezed to fit: 11 m with spans of 4 m gives 3 of about 3.67 m.
        // At least one is kept, as postAt divides by the count.
        const int spans = std::max(1, RoundToInt(Distance(start, end) / models::SpanLength(style)));
        const auto postAt = [&](int post) {
            return ground.At(ground.SpotAt(Lerp(start, end, static_cast<float>(post) / spans)));
        };
        if (style == models::FenceStyle::Sheets) {
            // The iron reaches from below the line between two posts to 2.25 m above it.
            constexpr float kIronAbove = 2.2f, kLowestCover = 1;
            // The rectangle may hold only what the iron hides at every post, so it runs from the
            // highest foot to the lowest top. Feet at 0 and 0.5 m leave 0.5 to 2.2 m; where they
            // differ by 1.2 m or more, no cover is added.
            float bottom = -Bounds::kFar, top = Bounds::kFar;
            for (int post = 0; post <= spans; ++post) {
                bottom = std::max(bottom, postAt(post).y);
                top = std::min(top, postAt(post).y + kIronAbove);
            }
            const Vec3 along = Flat(end - start);
            Vec3 middle = Lerp(start, end, 0.5f);
            middle.y = (bottom + top) / 2;
            if (top - bottom > kLowestCover)
                Cover({middle, SignedAngle(kForward, along, kUp) + 90}, {ll::Length(along), top - bottom});
        }
        for (int span = 0; span < spans; ++span) {
            const Vec3 from = postAt(span), to = postAt(span + 1);
            const bool isLast = i + 1 == corners.size() && span + 1 == spans;
            const Model model =
                isLast ? models::Fence(style, from, to) : models::FenceSpan(style, from, to, random.Range(0, 9999));
            BatchAt(kMiddle, from.z) += model;
            // Measured from the higher foot, since the slab rises by the same height at both ends.
            // With feet at 0 and 0.5 m and a model that tops out at 2 m, it is 1.5 m, and the
            // slab's higher end meets the model's top.
            obstacles += FenceSlab(from, to, model.GetBounds().max.y - std::max(from.y, to.y));
            // A van that hits a fence no higher than its bonnet rides up over it, so above the fence and up to its roof
            // there is a slab that only the van meets.
            branches += FenceSlab(from, to, kVanTop);
        }
    }
}

void PieceBuilder::PowerLine(float side) {
    constexpr float kSpacing = 38;
    const Model pole = models::PowerPole();
    std::optional<Vec3> last;
    // Runs from the far end towards the start, so the line ends at the first pole that would be
    // seen appearing, with no stray poles or wires nearer the pass.
    for (float z = Length() - 6; z > ground.Lie().roadStart.value_or(0); z -= kSpacing) {
        const Vec3 foot = ground.At({z, side});
        if (pole.GetBounds().max.y > Headroom(foot)) break;
        // A taken place is passed over without ending the line: `last` stays, and the next wires
        // span the gap.
        if (!IsFree(foot, Detail::Near)) continue;
        Put(pole, Mark{foot});
        if (last) BatchAt(kFences, z) += models::PowerWires(foot, *last);
        last = foot;
    }
}

// The heading is used as it is, without the road's added as in MarkAt. The rotor is a fitting, as
// it moves, while the tower is baked with the scenery.
void PieceBuilder::AddMill(const models::Mill& mill, const Spot& spot, float heading, float speed) {
    const Mark mark{ground.At(spot), heading};
    Put(mill.tower, mark);
    Fit(Spinning(mill.rotor, mark * Mark{mill.hub}, {0, 0, speed}));
}

void PieceBuilder::AddHome(const HouseDesign& design, const Spot& spot) {
    const Mark mark = HomeMark(spot);
    AddPlot(design, mark);
    Fit(LootedHouse(design, mark, AddDrive(spot, mark.heading)));
}

void PieceBuilder::AddKeptHome(const HouseDesign& design, const Spot& spot) {
    constexpr float kLetterboxMass = 12;
    const Mark mark = HomeMark(spot);
    AddStandingHouse(design, mark);
    Fit(Knockable(models::Mailbox(design.paint), AddDrive(spot, mark.heading), kLetterboxMass));
    // On the floor beside the door, beyond the reach of the furniture of every design.
    Fit(SpareCanister(mark * Mark{{-0.9f, HouseDesign::kFloor, design.size.z / 2 - 0.8f}, 30}));
}

// A house on the left faces 90 degrees, towards the road on its right, and one on the right faces
// the other way. The height is the course's, not that of the ground at the spot.
Mark PieceBuilder::HomeMark(const Spot& spot) const {
    return {plan.course->At(spot), spot.side < 0 ? 90.0f : -90.0f};
}

Mark PieceBuilder::AddDrive(const Spot& spot, float heading) {
    const float drive = (std::abs(spot.side) - kRoadHalfWidth) / 2;
    // If the road's half width were 5 m, a home at 25 m would get a patch centred at 13.5 m with a
    // radius of 11 m across. That runs under the road's edge, where Patch draws it back.
    Patch({spot.z, spot.side - Sign(spot.side) * (drive + 1.5f)}, {drive + 1, 4.2f}, Lerp(kDirt, kGravel, 0.45f));
    // The rim reaches at most 4.2 * 1.1 = 4.62 m along the road before it is jittered, so 5 m from
    // the middle the letterbox stands beside the gravel.
    return MarkAt({spot.z - 5, Sign(spot.side) * (kRoadHalfWidth + 0.9f)}, heading);
}

void PieceBuilder::AddPlot(const HouseDesign& design, const Mark& mark) {
    // Made from the piece's seed and the plot's place, so plots differ, yet a plot burns down the
    // same way each time. Nothing is drawn from the shared random source.
    const auto seed = static_cast<std::uint32_t>(ground.Lie().seed * 7919 + RoundToInt(mark.position.z * 3) + 50000);
    const Ruin ruin = BurntDown(design, seed);
    // No solid from Put, as the ruin brings its own; the circle is recorded all the same.
    Put(ruin.looks, mark, Solid::None);
    obstacles.Add(ruin.solid, mark.position, mark.Rotation());
    // Used for navigation alone, so the house's outline by itself stops nobody.
    houseSolids.Add(design.solid, mark.position, mark.Rotation());
}

void PieceBuilder::AddStandingHouse(const HouseDesign& design, const Mark& mark) {
    AddPlot(design, mark);
    Fit(StandingHouse(design, mark));
}

// Keeps later scattering off the points, but not off the way between them.
void PieceBuilder::Patrol(const std::vector<Spot>& spots) {
    std::vector<Vec3> points;
    for (const Spot& spot : spots) {
        points.push_back(ground.At(spot));
        Reserve(spot, 1.5f);
    }
    Fit(PatrolWay(std::move(points)));
}

void PieceBuilder::Wall(const Vec3& from, const Vec3& to) {
    const Vec3 below = kUp * -6.0f, above = kUp * 40.0f;
    bounds.AddQuad(from + below, from + above, to + above, to + below, kWhite);
}

// Places outside the piece fall into its first or last stretch, so the index is valid for any z. A
// z of 130 gives index 2.
PieceBuilder::Stretch& PieceBuilder::StretchAt(float z) {
    return stretches[static_cast<std::size_t>(Clamp(z, 0, Length()) / kStretchLength)];
}

Model& PieceBuilder::BatchAt(Batch batch, float z) {
    return StretchAt(z).batches[batch];
}

Model PieceBuilder::FromAfar(const Stretch& stretch, Batch batch, float distance) {
    const Model& whole = stretch.batches[batch];
    Model afar;
    std::size_t next = 0;
    for (const StandIn& standIn : stretch.standIns[batch]) {
        // As next is not moved on, the faces of this run are copied along with those that follow.
        if (standIn.from > distance) continue;
        afar.faces.insert(afar.faces.end(), whole.faces.begin() + static_cast<std::ptrdiff_t>(next),
                          whole.faces.begin() + static_cast<std::ptrdiff_t>(standIn.first));
        afar += standIn.model;
        next = standIn.end;
    }
    afar.faces.insert(afar.faces.end(), whole.faces.begin() + static_cast<std::ptrdiff_t>(next), whole.faces.end());
    return afar;
}

// Sorts face by face, so a long model is shared out among the stretches it crosses; Place puts a
// whole model into one.
void PieceBuilder::Spread(Batch batch, const Model& model) {
    for (const Face& face : model.faces) BatchAt(batch, face.Center().z).faces.push_back(face);
}

void PieceBuilder::Place(const Model& model, const Vec3& position, const Quat& rotation, Solid solid, bool withSkirt) {
    BatchAt(kMiddle, position.z).Add(model, position, rotation);
    const Model footprint = Footprint(model);
    const Bounds area = footprint.GetBounds();
    taken.push_back({position + rotation * area.Center(), RadiusOf(area)});
    // The radius counts because a wide thing can reach the fence from farther off: with one of 4
    // m, solids are added up to 5.5 m beyond it.
    if (solid == Solid::None || ground.BeyondFence(ground.SpotAt(position)) > RadiusOf(area) + kOutOfReach) return;
    obstacles.Add(solid == Solid::Mesh ? model : footprint, position, rotation);
    // Among the obstacles, unlike the skirts of plants, so this one stops the walker too.
    if (withSkirt) obstacles.Add(Skirt(model, kVanTop), position, rotation);
}

void PieceBuilder::AddCrown(const Bounds& crown, const Vec3& place, const Quat& turn, float scale) {
    if (crown.IsEmpty()) return;
    // The camera need only keep out of the thick of the leaves, not out of every twig's reach.
    constexpr float kThick = 0.9f;
    // The crown is measured upright and unscaled, so its centre is scaled, then turned. The wider
    // side sets the radius: 4 m by 6 m gives 0.9 * 3 = 2.7 m.
    const Vec3 size = crown.Size() * scale;
    plan.crowns.push_back({.center = place + turn * (crown.Center() * scale),
                           .radius = kThick * 0.5f * std::max(size.x, size.z),
                           .height = size.y});
}

// Circles are compared on the flat, whatever their height, while water counts only below its
// surface. Grass and what is near may grow right up to a circle and into clearings; larger things
// keep 1.2 m more away and stay out of clearings.
bool PieceBuilder::IsFree(const Vec3& place, Detail detail) const {
    const auto isNear = [&](const Vec3& center, float radius) {
        return LengthSquared(Flat(place - center)) < Square(radius);
    };
    const float margin = detail <= Detail::Near ? 0 : 1.2f;
    const auto inClearing = [&](const Clearing& clearing) {
        return isNear(plan.course->At(clearing.spot), clearing.radius);
    };
    return std::ranges::none_of(taken,
                                [&](const Circle& circle) { return isNear(circle.center, circle.radius + margin); }) &&
           std::ranges::none_of(waters, [&](const Bounds& water) { return water.Contains(place); }) &&
           (detail <= Detail::Near || std::ranges::none_of(ground.Lie().clearings, inClearing));
}

// May be negative, where even the bare ground would show. A place at a height of 9 m that is
// hidden below 12 m has 3 m of headroom.
float PieceBuilder::Headroom(const Vec3& place) const {
    return ground.Lie().roadStart || place.z > kFogHides ? Bounds::kFar : HiddenBelow(place.x, place.z) - place.y;
}

PieceBuilder::Batch PieceBuilder::BatchFor(Detail detail, const Spot& spot) const {
    switch (detail) {
        case Detail::Grass: return kBlades;
        case Detail::Near: return kNear;
        // The far batch casts no shadows, so what stands too far out for its shadow to reach the
        // road goes there.
        case Detail::Middle: return ground.BeyondFence(spot) > kShadowReach ? kFar : kMiddle;
        default: return kFar;
    }
}

}  // namespace ll::road
