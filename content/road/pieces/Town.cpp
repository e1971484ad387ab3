/*
 * Lays out the walled town and the desert after it as one piece, with the objects that the story
 * looks up by name. Town sets the ground first, then calls the helpers in turn on the same
 * PieceBuilder, and Finish turns the result into a plan. What is only scenery is put or scattered
 * straight into the builder, while people, smoke, pickups and the gate go in as fittings,
 * functions that add objects under a root handed to them. The constants at the top tie the helpers
 * together, but many props have plain numbers that fit the present street.
 */
#include <span>

#include "content/kit/Meshes.h"
#include "content/models/Figures.h"
#include "content/road/builder/Pass.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"
#include "content/sounds/SoundRigs.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

// Walls, pavements, lamps, ground colour and story crossings are all measured from these two.
// Props in the square and along the street are not, so a change here needs those checked by hand.
constexpr float kEntrance = 176, kExit = 300;
constexpr float kStreetHalfWidth = 11.5f;
/// To the town's wall.
constexpr float kTownHalfWidth = 26;
constexpr Spot kLeaderSpot{286, 6.8f};
constexpr float kDesertReached = 430;

/// A wall from side to side with a gateway for the road, and a tower at each hand.
void AddTownWall(PieceBuilder& piece, float z, std::string_view motto) {
    constexpr float kGateway = 6;
    for (float side : {-1.0f, 1.0f}) {
        piece.Fence(FenceStyle::Sheets, {{z, side * kGateway}, {z, side * (kTownHalfWidth + 0.3f)}});
        // The wall runs to 27 out, a little past the iron sheets, which end at 26.3. Both start at
        // the gateway's edge, 6 from the middle, and leave 12 open for the road.
        piece.Wall(piece.MarkAt({z, side * kGateway}).position,
                   piece.MarkAt({z, side * (kTownHalfWidth + 1)}).position);
        piece.Put(Watchtower(), {z + 3, side * 9.5f}, kOncoming);
    }
    // The posts stand just outside the gateway and the crossbeam, 14.4 long, overhangs them. The
    // braces reach inwards to 4.4 from the middle, at a height of 6.6, and so narrow the opening
    // only near its top.
    const Model arch = {Block({kGateway, -0.5f, -0.25f}, {kGateway + 0.5f, 7.4f, 0.25f}, kWoodDark).PairedX(),
                        Box({kGateway * 2 + 2.4f, 0.4f, 0.4f}, kWoodDark).At(0, 6.7f, 0),
                        Beam({kGateway, 5, 0}, {kGateway - 1.6f, 6.6f, 0}, {0.25f, 0.25f}, kWood).PairedX(),
                        Signboard(motto, 0.85f, kTealDark, kCream).At(0, 7.2f, 0.3f)};
    piece.Put(arch, {z, 0}, kOncoming, Solid::Mesh);
}

/// With covers inside it, at its front and across its middle, which hide what lies behind it from the street.
void AddShop(PieceBuilder& piece, const ShopStyle& style, const Mark& mark) {
    piece.Put(Shop(style), mark);
    constexpr float kInset = 0.3f;
    const Bounds body = ShopBody(style);
    // Each dimension loses 0.3 at both ends, so one of 12 becomes 11.4. A cover that stuck out of
    // the body would hide things in plain view.
    const Vec3 size = body.Size() - 2 * kInset, middle = body.Center();
    piece.Cover(mark * Mark{{0, middle.y, body.max.z - 0.05f}}, {size.x, size.y});
    // Turned a quarter, this one spans the shop's depth and hides what lies beyond it from someone
    // looking along the street.
    piece.Cover(mark * Mark{{0, middle.y, middle.z}, 90}, {size.z, size.y});
}

/// From the bend of a lamp post, so that the chase camera passes under the flags.
void HangBunting(PieceBuilder& piece, const Spot& from, const Spot& to) {
    const Vec3 lift = kUp * 5.8f;
    piece.Put(Bunting(piece.MarkAt(from).position + lift, piece.MarkAt(to).position + lift), Mark{}, Solid::None);
}

void AddHighStreet(PieceBuilder& piece) {
    const ShopStyle left[] = {{"HOTEL", kBrick, kCream, 12, 2},   {"BAKERY", kPlaster, kRust, 8, 1},
                              {"DOCTOR", kChalk, kTeal, 9, 2},    {"SEEDS", kSage, kWoodDark, 8, 1},
                              {"SALOON", kRust, kMustard, 11, 2}, {"BOOTS", kMustard, kTealDark, 8, 1},
                              {"RADIO 4", kBlue, kCream, 9, 2}};
    const ShopStyle right[] = {
        {"GARAGE", kTealDark, kOrange, 11, 1}, {"STORES", kTeal, kRed, 10, 2}, {"BARBER", kCream, kBlue, 8, 1}};
    // The start is passed by value and moves on by each shop's width and a gap of 4.2, while the
    // shop is placed by its middle. From 190, the 12 wide hotel is centred at 196 and the bakery
    // starts at 206.2. The left row ends at 280.2 and the right at 227.4, which leaves the right
    // side free for the square.
    const auto addRow = [&](std::span<const ShopStyle> shops, float z, float side) {
        for (std::size_t i = 0; i < shops.size(); ++i) {
            ShopStyle shop = shops[i];
            // True for a shop with a neighbour on both sides, so the first and last of a row are
            // left out.
            shop.hemmedIn = i > 0 && i + 1 < shops.size();
            AddShop(piece, shop, piece.MarkAt({z + shop.width / 2, side * kStreetHalfWidth}, TowardsRoad(side)));
            z += shop.width + 4.2f;
        }
    };
    addRow(left, kEntrance + 14, -1);
    addRow(right, kEntrance + 14, 1);
    AddShop(piece, {"TOWN HALL", kPlaster, kRed, 14, 2}, piece.MarkAt({kLeaderSpot.z - 2, kStreetHalfWidth + 1}, -90));

    // Three flags of 1.92 on a pitch of 2 make the pavement's width, and its inner edge stays just
    // clear of the road. One row is laid for every 2 of street, 62 for a length of 124; the
    // halving is in whole numbers, so an odd length would end 1 short.
    for (float side : {-1.0f, 1.0f}) {
        const Model flags =
            Quad({-3, 0, 0}, {-3, 0, 1.92f}, {-1.08f, 0, 1.92f}, {-1.08f, 0, 0}, Lerp(kConcrete, kGravel, 0.5f))
                .Repeated(3, {2, 0, 0})
                .Repeated(RoundToInt(kExit - kEntrance) / 2, {0, 0, 2});
        piece.Drape(flags.Varied(0.03f), {kEntrance, side * (kRoadHalfWidth + 3.1f)});
        for (float z = kEntrance + 16; z < kExit - 16; z += 24)
            piece.Put(LampPost(), {z, side * 6.4f}, TowardsRoad(side));
    }
    // Start, end and step match the lamp posts' loop above, which gives 192, 216, 240 and 264.
    // Change both together, or the bunting hangs from nothing.
    for (float z = kEntrance + 16; z < kExit - 16; z += 24) HangBunting(piece, {z, -6}, {z, 6});
    for (float z = kEntrance + 6; z < kExit; z += 12) piece.Reserve({z, 0}, 14);

    for (float z : {199.0f, 236.0f, 262.0f}) piece.Put(Bench(), {z, -10.4f}, 90);
    piece.Put(Barrel(kTeal), {222, -10.6f});
    piece.Put(Crate(), {249, -10.4f}, 10);
    piece.Put(Crate(0.6f), {250.2f, -10.2f}, 35);
    piece.Put(TyreStack(3), {189, 10.4f});
    piece.Put(FuelPump(kTeal), {198, 8}, -90);
    piece.Lay(CarWreck(7), {213, -7.8f}, 178);
}

void AddSquare(PieceBuilder& piece) {
    piece.Put(WaterTower("HOPE WELLS"), {262, 21}, -150, Solid::Mesh);
    piece.Put(Well(), {251, 13.5f}, 60);
    piece.Put(MarketStall(kTeal, 5), {237, 18}, -70, Solid::Mesh);
    piece.Put(MarketStall(kMustard, 8), {244, 21}, -90, Solid::Mesh);
    piece.Put(PicnicTable(), {270, 13}, 85);
    piece.Put(flora::Oaks()[0], {273, 20});
    AddCampfire(piece, {258, 13});
    // These spots fall within the bakery, the saloon and the stores as the rows are now laid out.
    // Reordering or widening the shops does not move the pipes. Each pipe starts 3 up, and its
    // smoke starts at its top, 9 up.
    for (const Spot& stovepipe : {Spot{210, -16}, {252, -17}, {210, 17}}) {
        const Mark foot = piece.MarkAt(stovepipe);
        piece.Put(Rod(kUp * 3.0f, kUp * 9.0f, 0.16f, kIron), foot, Solid::None);
        piece.Fit(Smoke(foot.position + kUp * 9.0f, kChalk.WithAlpha(0.45f), 1));
    }
    piece.Put(WashingLine(6), {253, 23.5f}, 90, Solid::None);
    piece.Put(RadioMast(), {281, -23.3f});
    piece.AddMill(WindPump(), {230, -23.6f}, 190, 65);
    piece.Fit(SpareCanister(piece.MarkAt({280, 8.2f}, 70)));
    piece.Fit(SpareFirstAid(Mark{kUp * 0.79f} * piece.MarkAt({270, 13})));
}

/// Each keeps a pace of their own, so that no two gesture in step.
Fitting Townsperson(Figure figure, const Mark& mark, float pace) {
    // Captured by value, because the mark passed in is a temporary that is gone once the call to
    // Fit ends.
    return [=](Object& root) {
        constexpr float kSeenFrom = 65;  // m
        Object& person = root.AddChild("Townsperson", mark.position, mark.Rotation());
        Animator& animator = AddFigure(person, figure);
        animator.speed = pace;
        // Heard only by one who comes close.
        sounds::AddPositionalSource(animator.Owner(), nullptr, 2, 16);
        // Inactive parts are included, so that one switched on later has the same draw distance as
        // the rest.
        for (const auto& part : person.GetAllInChildren<MeshRenderer>(Inactive::Include))
            part->drawDistance = kSeenFrom;
        person.Add<CapsuleCollider>().SetRadius(0.3f).SetHeight(1.8f).SetCenter(kUp * 0.9f);
    };
}

void AddTownsfolk(PieceBuilder& piece) {
    piece.Fit(Townsperson(Figure::Mechanic, piece.MarkAt({200, 7.6f}, -130), 0.9f));
    piece.Fit(Townsperson(Figure::Baker, piece.MarkAt({208.5f, -9.6f}, 130), 1.1f));
    piece.Fit(Townsperson(Figure::Farmer, piece.MarkAt({247.4f, 8.2f}, -40), 0.8f));
    piece.Fit(Townsperson(Figure::Baker, piece.MarkAt({248.6f, 7.2f}, 160), 1));
    piece.Fit(Townsperson(Figure::Farmer, piece.MarkAt({278, -7.6f}, 125), 1.15f));
}

/// What the square trades in and sits on, brought near the street where it is seen from the van.
void AddMarketGoods(PieceBuilder& piece) {
    const auto produce = [](const Color& color, std::uint32_t seed) {
        return Crate(0.6f) + Rock({0.56f, 0.3f, 0.56f}, color, seed).Varied(0.15f).At(0, 0.62f, 0);
    };
    piece.Put(MarketStall(kRed, 3), {243, 11.5f}, -115, Solid::Mesh);
    piece.Put(produce(kOrange, 1), {239.6f, 9.6f}, 15);
    piece.Put(produce(kLeaf, 2), {240.3f, 9}, -20);
    piece.Put(produce(kRed, 3), {245.6f, 9.3f}, 40);
    piece.Put(Bench(), {258, 15.6f}, -90);
    piece.Put(Bench(), {260.8f, 13}, 180);
    piece.Put(LogPile(1.6f), {255, 17}, 20);
    piece.Put(HayBale(), {266, 17}, 30);
    for (const Spot& spot : {Spot{253.2f, 11.6f}, {254, 12.2f}, {253.9f, 11.1f}}) piece.Put(Barrel(kBlue), spot);
    piece.Put(HandSign("WATER\nONE CUP EACH"), {253, 8.6f}, -150);
    piece.Patch({258, 13}, {2.2f, 2.2f}, kSoil);
    // The strings start at the lamp posts at 240 and 264 and meet over the square, so they too
    // depend on the lamps' spacing.
    for (float z : {240.0f, 264.0f}) HangBunting(piece, {z, 6}, {261, 19.5f});
}

void AddDesert(PieceBuilder& piece) {
    const Vec2 desert{kExit + 14, piece.Length() - 30};
    piece.Put(HandSign("NO WATER\nNO FUEL\nNO REFUNDS"), {kExit + 30, 8}, 190);
    piece.Put(RoadSign("THE DESERT"), {kDesertReached, 9.5f}, kOncoming);
    piece.Lay(BusWreck().At(0, -0.7f, 0), {384, -19}, 55);
    piece.Fit(Crows(piece.MarkAt({390, -10}).position + kUp * 20.0f));

    static const flora::Kinds mesas = {Crag({44, 24, 32}, 1, kClay), Crag({16, 27, 15}, 2, kClay),
                                       Crag({30, 19, 26}, 5, Lerp(kClay, kSand, 0.2f))};
    piece.Scatter({.kinds = mesas,
                   .count = 16,
                   .sides = {75, 170},
                   .stretch = {kFogHides, desert.y - 20},
                   .detail = Detail::Far});
    piece.Scatter(
        {.kinds = flora::Cacti(), .count = 90, .sides = {9.5f, 90}, .stretch = desert, .solid = Solid::Footprint});
    piece.Scatter({.kinds = flora::RedBoulders(),
                   .count = 70,
                   .sides = {11, 90},
                   .stretch = desert,
                   .scales = {0.5f, 1.8f},
                   .solid = Solid::Footprint});
    piece.Scatter({.kinds = flora::Sagebrush(), .count = 120, .sides = {7, 60}, .stretch = desert});
}

/// The marks that the story is hung on, and the gate that it opens.
Fitting Site(const Mark& leader) {
    // Two spans run from the edges to the middle of a leaf 6 wide. Mirrored, the two leaves close
    // the whole gateway of 12.
    Model leaf = FenceSpan(FenceStyle::Sheets, {0.05f, 0.4f, 0}, {3, 0.4f, 0}, 1) +
                 FenceSpan(FenceStyle::Sheets, {6, 0.4f, 0}, {3, 0.4f, 0}, 2);
    leaf += Beam({0.2f, 0.4f, 0.12f}, {5.8f, 2.6f, 0.12f}, {0.08f, 0.2f}, kWoodDark) + Sawhorse().At(2, 0, 1.5f);
    const Model gate = leaf.PairedX() + Signboard("CLOSED\nASK THE MAYOR", 0.3f, kRed, kChalk).At(0, 1.9f, 0.22f);
    // The mesh is built once, here, and carried into the fitting. Its offset of -0.8 cancels the
    // 0.8 by which the barrier's crossing lies beyond the exit, so the gate stands in line with
    // the wall. The turn comes before the offset, which would otherwise be turned as well.
    return [leader, mesh = ToMesh(gate.Turned(0, kOncoming, 0).At(0, 0, -0.8f))](Object& root) {
        AddCrossing(root, town::kArrival, kEntrance + 2, true);
        root.AddChild(town::kLeader, leader.position, leader.Rotation());
        Object& barrier = AddCrossing(root, town::kBarrier, kExit + 0.8f, false);
        AddModel(barrier, mesh);
        // Each leaf's iron, which gapes a little where the two meet.
        for (float side : {-1.0f, 1.0f})
            barrier.AddChild("Cover", {side * 3.05f, 1.3f, -0.8f}).Add<Occluder>().size = {5.6f, 2};
        AddCrossing(root, town::kDesert, kDesertReached, true);
    };
}

}  // namespace

PiecePlan Town() {
    // The share of desert at a distance along the road: 0 at 230, one half at 275 and 1 at 320, so
    // the sand begins inside the town.
    const auto sand = [](const Spot& spot) { return SmoothStep(InverseLerp(kExit - 70, kExit + 20, spot.z)); };
    const auto built = [](const Spot& spot) {
        return Clamp01(Within(spot, {(kEntrance + kExit) / 2, 0}, {80, 130}) * 4);
    };
    // Taking the sine's absolute value from 1 gives sharp crests with round hollows between them.
    // Dunes are nothing within 14 of the road's middle and reach their full 7 at 70 out; at 42 the
    // most is 3.5. The last factor presses the ground flat where the town is built, whatever the
    // sand's share.
    const auto dunes = [=](const Spot& spot, float height) {
        const float ridge = 1 - std::abs(std::sin(spot.z / 21 + std::sin(spot.side / 25) * 1.2f + spot.side / 60));
        const float dune = ridge * 7 * SmoothStep(InverseLerp(14, 70, std::abs(spot.side)));
        return Lerp(height, dune, sand(spot)) * (1 - built(spot));
    };
    const Verge verge = {.widths = {{kEntrance - 50, 16}, {kEntrance - 4, kTownHalfWidth}},
                         .fence = FenceStyle::Wire,
                         .plain = 26,
                         .hillHeight = 18};
    PieceBuilder piece(
        {.seed = 71,
         .length = 640,
         .bends = {{20, 0}, {160, -14}, {kExit + 20, -14}, {460, 12}, {580, 0}},
         .left = verge,
         .right = verge,
         .walled = {kEntrance, kExit},
         .isSandy = true,
         .sculpt = dunes,
         .tint = [=](const Spot& spot, const Color& color) {
             const bool isInTown = spot.z > kEntrance && spot.z < kExit && std::abs(spot.side) < kTownHalfWidth;
             // Inside the walls the ground has one colour and ignores the sand. Outside, even full
             // desert keeps 12 parts in 100 of the colour it had.
             return isInTown ? Lerp(kDirt, kGravel, 0.5f) : Lerp(color, Lerp(kSand, color, 0.12f), sand(spot));
         }});
    piece.PutLoose(RoadSign("HOPE WELLS\nPOP. 41"), {138, 9.5f}, kOncoming, 40);
    piece.PutLoose(SpeedSign("30"), {156, 6.6f}, kOncoming, 12);
    AddTownWall(piece, kEntrance, "HOPE WELLS");
    AddTownWall(piece, kExit, "GOOD LUCK");
    AddHighStreet(piece);
    AddSquare(piece);
    AddMarketGoods(piece);
    AddTownsfolk(piece);
    AddDesert(piece);
    piece.Fit(Site(piece.MarkAt(kLeaderSpot, -150)));

    const Vec2 green{0, kEntrance - 6};
    AddFurrows(piece, {215, 44}, {24, 64}, kGrassOlive);
    AddFurrows(piece, {215, -44}, {24, 64}, kDirt);
    piece.Scatter(
        {.kinds = flora::Oaks(), .count = 46, .sides = {10, 55}, .stretch = green, .solid = Solid::Footprint});
    piece.Scatter({.kinds = flora::Bushes(), .count = 60, .sides = {9, 55}, .stretch = green});
    // The far oaks end at 250, where the sand's share is still only about 0.13, so they do not
    // stand in open desert.
    piece.Scatter({.kinds = flora::FarOaks(),
                   .count = 230,
                   .sides = {60, 170},
                   .stretch = {0, kExit - 50},
                   .cover = 0.45f,
                   .detail = Detail::Far});
    DressPasses(piece, flora::DeadTrees(), PassLook::Rocky);
    return piece.Finish();
}

}  // namespace ll::road::plans
