/*
 * Builds the plan of a road piece beside a dried-up lake, with two homesteads, a derelict drive-in
 * and mesas in the distance. LakeBed is the shared measure of where the water was: it lowers the
 * ground, colours it and decides where the mud cracks run, so these agree when the lake is moved.
 * The model functions make single objects around their own origin, and DryLake sets them on the
 * ground. It describes the terrain to the PieceBuilder first, then places things on it, and calls
 * Finish at the end.
 */
#include "content/models/scenery/Walls.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

constexpr Color kSalt = Lerp(kChalk, kSand, 0.22f);
constexpr Color kFadedRed = Lerp(kRed, kCream, 0.3f);
constexpr Color kFadedTeal = Lerp(kTeal, kCream, 0.45f);

/// Where the water was, in 0..1.
float LakeBed(const Spot& spot) {
    // The factor of 5 turns the gentle dome of Within into a flat floor with a short shore:
    // LakeBed is 1 wherever Within reaches 0.2, which is out to about 71% of the radii. Across the
    // road at z 246 the rim is at side -18 and the floor starts near -41.
    return Clamp01(Within(spot, {246, -98}, {80, 205}) * 5);
}

/// A flat-topped hill of pale layers, about `size` across and high.
Model Mesa(const Vec3& size, std::uint32_t seed) {
    RandomSource random(seed);
    Profile plan = Ellipse({size.x / 2, size.z / 2}, 16);
    // The outline is made uneven once and shared by the rings, so bulges and hollows run up the
    // whole cliff; the rings add only 2% of their own.
    for (Vec2& point : plan) point *= random.Range(0.82f, 1.1f);
    // Scree at the foot, then cliffs of soft rock with a ledge where a harder layer holds.
    const std::pair<float, float> levels[] = {{-0.1f, 1.55f}, {0.2f, 1.3f},   {0.38f, 1.1f},
                                              {0.42f, 1.05f}, {0.55f, 1.03f}, {0.6f, 0.98f},
                                              {0.78f, 0.96f}, {0.83f, 0.94f}, {1, 0.92f}};
    // One colour for each gap between two levels, so there must be one fewer than there are
    // levels, and the levels must rise. The first level lies below 0 and buries the foot, by 1.4
    // on a hill 14 high.
    const Color bands[] = {Lerp(kSand, kGravel, 0.3f),
                           Lerp(kSand, kClay, 0.25f),
                           Lerp(kPlaster, kSand, 0.4f),
                           Lerp(kSand, kClay, 0.4f),
                           kPlaster,
                           Lerp(kSand, kClay, 0.2f),
                           Lerp(kPlaster, kSand, 0.2f),
                           Lerp(kSand, kClay, 0.3f)};
    std::vector<Ring> rings;
    for (const auto& [y, spread] : levels) {
        Profile ring = plan;
        for (Vec2& point : ring) point *= spread * random.Range(0.98f, 1.02f);
        rings.push_back(RingAtY(ring, y * size.y));
    }
    return Loft(rings, kSand)
        .PaintedBy([&](const Face& face) {
            // The test is on slope and not on height, so a ledge that comes out nearly level takes
            // the same colour as the top.
            if (face.Normal().y > 0.9f) return Lerp(kSand, kGrassPale, 0.3f);
            const float y = face.Center().y / size.y;
            // Finds the last level below the face's centre. At half the height, 0.42 is passed and
            // 0.55 is not, so the band is 3.
            std::size_t band = 0;
            while (band + 1 < std::size(bands) && levels[band + 1].first < y) ++band;
            return bands[band];
        })
        .Varied(0.03f, seed);
}

/// Planks that have fallen in here and there, on posts that lean, ending short of its last posts.
Model RottingJetty(float length, std::uint32_t seed) {
    RandomSource random(seed);
    Model jetty;
    for (float z = 0; z < length - 3; z += 0.46f) {
        // Planks go missing more often further out: 10% at the shore, 25% halfway. A missing plank
        // makes one random draw and a standing one makes more, so any change to these odds also
        // reshapes the posts below.
        if (random.Chance(0.1f + 0.3f * z / length)) continue;
        const float askew = random.Chance(0.15f) ? random.Range(-9.0f, 9.0f) : 0;
        const Color wood = Lerp(kWoodGrey, kSand, random.Range(0.0f, 0.45f));
        jetty.Add(Block({-1, -0.07f, 0}, {random.Range(0.6f, 1.0f), 0, 0.4f}, wood), {0, 0, z}, Yaw(askew));
    }
    for (float z = 0.5f; z < length; z += 2.6f) {
        for (float x : {-1.0f, 1.0f}) {
            const float top = random.Range(0.1f, 0.7f), lean = random.Range(-0.12f, 0.12f);
            // The feet go 4 below the deck because the ground falls away under the jetty while the
            // deck stays level.
            jetty += Rod({x, -4, z}, {x + lean, top, z + lean}, 0.11f, kWoodDark, 5);
        }
        jetty += Beam({-1.05f, -0.14f, z}, {1.05f, -0.14f, z}, {0.12f, 0.12f}, kWoodDark);
    }
    // What is left of the rail on one side.
    for (float z = 0.5f; z < length * 0.6f; z += 2.6f) {
        jetty += Rod({1, -0.1f, z}, {1, 1, z}, 0.06f, kWoodGrey, 4);
        if (random.Chance(0.75f)) jetty += Beam({1, 0.95f, z}, {1, 0.9f, z + 2.6f}, {0.08f, 0.1f}, kWoodGrey);
    }
    return jetty.Varied(0.08f, seed);
}

/// The blank screen on its frame, 18 m wide, its face along +Z.
Model CinemaScreen() {
    constexpr float kWidth = 18, kBottom = 4.6f, kHeight = 8;
    constexpr int kColumns = 6, kRows = 3;
    Model screen;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // A gale took two of them.
            if ((column == 4 && row == 2) || (column == 1 && row == 0)) continue;
            // Panel centres are 3 apart, from -7.5 to 7.5, and each panel is 0.04 short of its
            // cell, which leaves a thin joint.
            const float x = (column + 0.5f) * kWidth / kColumns - kWidth / 2;
            const float y = kBottom + (row + 0.5f) * kHeight / kRows;
            screen += Box({kWidth / kColumns - 0.04f, kHeight / kRows - 0.04f, 0.1f}, kChalk).At(x, y, 0);
        }
    }
    // Done while the model holds nothing but panels, so that the wear and the variation leave the
    // timber added below alone.
    screen = screen.Subdivided(1.5f).Weathered(Lerp(kChalk, kSand, 0.6f), 0.45f, 2.5f).Varied(0.02f);
    const Color timber = Lerp(kWoodGrey, kWoodDark, 0.4f);
    screen += Block({-kWidth / 2 - 0.3f, kBottom - 0.35f, -0.1f}, {kWidth / 2 + 0.3f, kBottom, 0.12f}, timber);
    screen += Block({-kWidth / 2 - 0.3f, kBottom + kHeight, -0.1f},
                    {kWidth / 2 + 0.3f, kBottom + kHeight + 0.3f, 0.12f}, timber);
    // The 0.1 of slack keeps rounding in the running sum from dropping the last upright at x = 9.
    for (float x = -kWidth / 2; x <= kWidth / 2 + 0.1f; x += kWidth / kColumns) {
        screen += Beam({x, -0.6f, -0.25f}, {x, kBottom + kHeight + 0.3f, -0.25f}, {0.3f, 0.3f}, timber);
        screen += Beam({x, -0.6f, -5}, {x, kBottom + kHeight * 0.8f, -0.4f}, {0.2f, 0.2f}, timber);
    }
    for (float y : {2.4f, kBottom + 2.8f, kBottom + 5.8f}) {
        screen += Beam({-kWidth / 2, y, -0.45f}, {kWidth / 2, y, -0.45f}, {0.14f, 0.22f}, timber);
    }
    // The skirt that hid the frame's feet.
    for (float x = -kWidth / 2; x < kWidth / 2 - 0.5f; x += 1.5f) {
        screen += Block({x, -0.2f, -0.05f}, {x + 1.45f, kBottom - 1.4f, 0.05f}, kFadedTeal);
    }
    return screen;
}

/// A pole with a speaker on each side for the car windows, some of them gone.
Model SpeakerPost(std::uint32_t seed) {
    RandomSource random(seed);
    Model post = Rod({0, -0.4f, 0}, {0, 1.3f, 0}, 0.045f, kSteel, 5);
    post += Box({0.14f, 0.08f, 0.12f}, kIron).At(0, 1.3f, 0);
    for (float x : {-0.19f, 0.19f}) {
        // Each speaker is lost by itself with a chance of 0.3, so about 9 posts in 100 have none.
        if (random.Chance(0.3f)) continue;
        post += Box({0.2f, 0.28f, 0.1f}, Lerp(kIron, kRust, random.Value())).At(x, 1.15f, 0);
    }
    return post.Weathered(kRust, 0.4f, 0.4f, seed);
}

Model TicketBooth() {
    const Color walls = kCream, band = kFadedRed;
    Model booth = {Box({2.4f, 2.5f, 2}, walls).At(0, 1.25f, 0), Box({2.46f, 0.45f, 2.06f}, band).At(0, 0.35f, 0),
                   Box({3.2f, 0.18f, 2.8f}, band).At(0, 2.6f, 0.2f),
                   Signboard("TICKETS", 0.26f, kCream, kFadedRed).At(0, 3, 1.2f)};
    // The walls end at z = 1 and x = -1.2, so the windows stand 0.01 proud of them; flush faces
    // would flicker.
    booth += BlindWindow({1.6f, 0.9f}, kFadedTeal).At(0, 1.55f, 1.01f);
    booth += BlindWindow({1.1f, 0.9f}, kFadedTeal).Turned(0, -90, 0).At(-1.21f, 1.55f, 0);
    return booth.Weathered(Lerp(kSand, kDirt, 0.4f), 0.3f, 0.8f).Varied(0.03f);
}

/// The drive-in's name on two tall posts, and the letter board below it.
Model DriveInSign() {
    const Model name = Signboard("STARLIGHT", 1.1f, kCream, kFadedRed).Weathered(kSand, 0.35f, 1.5f);
    const Model kind = Signboard("DRIVE-IN", 0.7f, kFadedTeal, kCream);
    const Model board = Signboard("NOW SHOWING\nTHE END", 0.42f, kChalk, kCharcoal).Weathered(kSand, 0.3f, 1);
    // The boards hang at z = 0, in front of the posts at -0.2, so no post cuts through the
    // lettering.
    Model sign = {name.At(0, 7.6f, 0), kind.At(0, 6.2f, 0), board.At(0, 4.3f, 0)};
    for (float x : {-2.2f, 2.2f}) sign += Beam({x, -0.6f, -0.2f}, {x, 8.4f, -0.2f}, {0.22f, 0.22f}, kWoodDark);
    return sign;
}

Model NoSwimming() {
    const Model board = Signboard("NO\nSWIMMING", 0.3f, kChalk, kRed).Weathered(kSand, 0.4f, 0.6f);
    // Tilted before it is raised, so the board turns about its own centre and not about the foot
    // of the post.
    return board.Turned(0, 0, -6).At(0, 1.7f, 0) +
           Beam({0, -0.5f, -0.06f}, {0.08f, 1.8f, -0.06f}, {0.1f, 0.1f}, kWoodGrey);
}

/// A ring for a swimmer in trouble, on its post.
Model Lifebuoy() {
    return Torus(0.34f, 0.08f, kFadedRed).Turned(90, 0, 0).At(0, 1.1f, 0.06f) +
           Beam({0, -0.5f, 0}, {0, 1.6f, 0}, {0.1f, 0.1f}, kWoodGrey);
}

/// Reeds that died standing where the shallows were.
const flora::Kinds& DryReeds() {
    // Made on the first call and reused; the fixed seeds give the same four clumps in every run.
    static const flora::Kinds kinds = [] {
        flora::Kinds reeds;
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            reeds.push_back(Reeds(seed).Painted(Lerp(kGrassPale, kWoodGrey, 0.3f)).Varied(0.1f, seed).Scaled(0.8f));
        }
        return reeds;
    }();
    return kinds;
}

/// Mud that dried in plates, as lines of darker crust over the bed, within `from` and `to`.
void AddCracks(PieceBuilder& piece, const Spot& from, const Spot& to) {
    // Corners move by up to 0.35 of a cell, so neighbours in a row stay at least 0.3 of a cell
    // apart, about 1.26. Rows cannot cross, and no line shrinks to zero length, which Normalized
    // below depends on.
    constexpr float kCell = 4.2f, kWidth = 0.2f;
    RandomSource random(25);
    const Course& course = *piece.GetGround().GetCourse();
    const Spot middle{(from.z + to.z) / 2, (from.side + to.side) / 2};
    // Only whole cells count: sides from -100 to -36 are 64 wide, which gives 15 cells and 16
    // corners in a row. `from` must be the smaller in both z and side.
    const int across = static_cast<int>((to.side - from.side) / kCell),
              along = static_cast<int>((to.z - from.z) / kCell);
    std::vector<Spot> corners;
    for (int j = 0; j <= along; ++j) {
        for (int i = 0; i <= across; ++i) {
            corners.push_back({from.z + (j + random.Range(-0.35f, 0.35f)) * kCell,
                               from.side + (i + random.Range(-0.35f, 0.35f)) * kCell});
        }
    }
    // Corners are stored row by row, with one more corner than cells in each: with 15 cells,
    // corner(2, 1) is entry 18.
    const auto corner = [&](int i, int j) { return corners[static_cast<std::size_t>(j * (across + 1) + i)]; };
    const Color crack = Lerp(kSalt, kGravel, 0.75f);
    Model cracks;
    const auto line = [&](const Spot& a, const Spot& b) {
        // Both ends must lie on the floor proper, so no crack climbs the shore.
        if (LakeBed(a) < 0.9f || LakeBed(b) < 0.9f) return;
        // Measured from `middle`, the same spot that Drape gets at the end; the two must stay the
        // same or the whole net shifts.
        const Vec3 start = Flat(course.At(a) - course.At(middle)), end = Flat(course.At(b) - course.At(middle));
        const Vec3 out = Normalized(Cross(end - start, kUp)) * (kWidth / 2);
        cracks.AddQuad(start - out, start + out, end + out, end - out, crack);
    };
    for (int j = 0; j <= along; ++j) {
        for (int i = 0; i <= across; ++i) {
            // Each corner draws only its lines to higher i and j, so no edge is laid twice. About
            // a third of the cells are also split by one diagonal, in either direction.
            if (i < across) line(corner(i, j), corner(i + 1, j));
            if (j < along) line(corner(i, j), corner(i, j + 1));
            if (i < across && j < along && random.Chance(0.35f)) {
                if (random.Chance(0.5f)) {
                    line(corner(i, j), corner(i + 1, j + 1));
                } else {
                    line(corner(i + 1, j), corner(i, j + 1));
                }
            }
        }
    }
    piece.Drape(cracks.Varied(0.08f), middle);
}

}  // namespace

PiecePlan DryLake() {
    constexpr Spot kRancher{142, 21}, kWidow{352, 21}, kLot{262, 36};
    constexpr float kBed = -2.4f;
    PieceBuilder piece(
        {.seed = 25,
         .length = 484,
         .bends = {{20, 0}, {232, -22}, {412, 0}},
         .left = {.widths = {{0, 14}}, .fence = FenceStyle::Wire, .plain = 120, .hillHeight = 10, .hillRun = 50},
         .right = {.widths = {{0, 18}}, .fence = FenceStyle::Rails, .plain = 36, .hillHeight = 14, .hillRun = 60},
         .clearings = {Plot(kRancher), Plot(kWidow), {kLot, 20}},
         .grass = Lerp(kGrassPale, kSand, 0.3f),
         .patches = Lerp(kSand, kGravel, 0.55f),
         .rock = Lerp(kRock, kSand, 0.45f),
         .sculpt = [](const Spot& spot, float height) { return Lerp(height, kBed, LakeBed(spot)); },
         .tint =
             [](const Spot& spot, const Color& color) {
                 const float bed = LakeBed(spot);
                 // The last shore the water left, a band of grey grit.
                 const float tideline = Clamp01(1 - std::abs(bed - 0.4f) / 0.25f);
                 return Lerp(Lerp(color, kSalt, bed * bed), Lerp(kGravel, kSand, 0.3f), tideline * 0.7f);
             }});
    AddHomestead(piece, houses::WhiteRanch(), kRancher);
    AddHomestead(piece, houses::BrownCabin(), kWidow);
    piece.PutLoose(RoadSign("HOPEWELL LAKE"), {112, 9.5f}, kOncoming, 40);
    piece.PutLoose(SpeedSign("70"), {96, 6.6f}, kOncoming, 12);

    // The bed, with its crust.
    AddCracks(piece, {120, -100}, {372, -36});
    // Each centre lies where LakeBed is 1, so the paler crust starts from the flat floor.
    for (const auto& [spot, radii] : {std::pair<Spot, Vec2>{{176, -58}, {16, 26}},
                                      {{232, -84}, {22, 30}},
                                      {{290, -52}, {12, 20}},
                                      {{318, -78}, {18, 24}},
                                      {{212, -46}, {8, 12}}}) {
        piece.Patch(spot, radii, Lerp(kChalk, kPlaster, 0.5f));
    }
    piece.Patch({260, -64}, {10, 16}, Lerp(kSalt, kGravel, 0.35f));
    const Spot pier{226, -17};
    // Given a fixed Mark 0.6 above the shore, at the heading that leads away from the road, so the
    // deck runs level out over the lower bed.
    piece.Put(RottingJetty(26, 7), Mark{piece.GetGround().At(pier) + kUp * 0.6f, -90}, Solid::None);
    piece.Lay(RowingBoat(kRed).Weathered(kSalt, 0.35f, 0.6f), {242, -29}, 64);
    // Grounded has to follow the turn, because another part of the hull is lowest once the boat is
    // upside down.
    piece.Lay(RowingBoat(kFadedTeal).Turned(0, 0, 180).Grounded().Weathered(kSalt, 0.3f, 0.6f), {276, -52}, -20);
    piece.Put(NoSwimming(), {214, -11.5f}, 160);
    piece.Put(Lifebuoy(), {222, -12.5f}, 100);

    // The drive-in, square to its screen.
    constexpr float kFacing = -140;
    // The screen stands 19 behind the middle of the lot, against its own facing, at about z 276.6
    // and side 48.2. So onLot(0, 19) is kLot again, and moving kLot takes the whole cinema with
    // it.
    const Spot screen{kLot.z - std::cos(kFacing * kDegToRad) * 19, kLot.side - std::sin(kFacing * kDegToRad) * 19};
    // Turns a place in front of the screen into a Spot: `x` runs along the screen, `ahead` out
    // from its face.
    const auto onLot = [&](float x, float ahead) {
        const float heading = kFacing * kDegToRad;
        return Spot{screen.z - x * std::sin(heading) + ahead * std::cos(heading),
                    screen.side + x * std::cos(heading) + ahead * std::sin(heading)};
    };
    piece.Patch(kLot, {19, 17}, Lerp(kGravel, kSand, 0.35f));
    piece.Put(CinemaScreen(), screen, kFacing, Solid::Mesh);
    std::uint32_t seed = 1;
    for (float ahead = 11; ahead < 34; ahead += 6) {
        for (float x = -11; x <= 11; x += 4.4f) {
            // Four rows, from 11 to 29 ahead, each shifted 0.6 from the one before. Posts must be
            // within 18 of the lot's middle and at least 10 from the road's centre; one at 12.8
            // across and 29 ahead is about 16.2 from the middle and stays.
            const Spot spot = onLot(x + (ahead - 11) * 0.1f, ahead);
            if (Length(Vec2{spot.z - kLot.z, spot.side - kLot.side}) > 18 || spot.side < 10) continue;
            piece.Put(SpeakerPost(seed++), spot, kFacing + 180);
        }
    }
    // The added 180 turns the wreck to face the screen, as a parked car would; the next one is 8
    // degrees off that.
    piece.Lay(CarWreck(6), onLot(2.2f, 19.5f), kFacing + 180);
    piece.Lay(CarWreck(11), onLot(-6.6f, 26), kFacing + 172);
    piece.Put(Shed(Lerp(kPlaster, kCream, 0.5f)), onLot(-1, 36), kFacing, Solid::Mesh);
    piece.Put(TicketBooth(), {236, 15.5f}, -90);
    piece.Put(DriveInSign(), {222, 13}, 200);
    AddBarrel(piece, {240, 12.6f}, kOlive);

    piece.AddMill(WindPump(), {314, 30}, 200, 40);
    // Raised by half its height of 0.6, so that it stands on the ground and not half in it.
    piece.Put(Box({3, 0.6f, 0.9f}, kIron).Weathered(kRust, 0.5f, 0.5f).At(0, 0.3f, 0), {317, 26}, 20);

    // Kept to the lake's side and to the band where the near shore slopes down, which starts at
    // side -18 at z 246.
    piece.Scatter({.kinds = DryReeds(),
                   .count = 160,
                   .sides = {16, 30},
                   .onlySide = -1,
                   .stretch = {130, 360},
                   .cover = 0.5f,
                   .detail = Detail::Near});

    // The country round it.
    piece.Patch({176, 34}, {7, 11}, Lerp(kSand, kChalk, 0.3f));
    piece.Patch({318, 44}, {9, 13}, Lerp(kSand, kDirt, 0.3f));
    // Built once and shared by both scatters; the seeds 1 to 4 give each size its own outline.
    static const flora::Kinds mesas = {Mesa({70, 14, 40}, 1), Mesa({40, 11, 30}, 2), Mesa({95, 16, 52}, 3),
                                       Mesa({30, 12, 24}, 4)};
    piece.Scatter({.kinds = mesas,
                   .count = 10,
                   .sides = {160, 195},
                   .onlySide = -1,
                   .stretch = {110, 440},
                   .detail = Detail::Far});
    piece.Scatter(
        {.kinds = mesas, .count = 8, .sides = {155, 195}, .onlySide = 1, .stretch = {110, 440}, .detail = Detail::Far});
    // On the dry side the trees that can be hit reach 60, where the distant ones take over. On the
    // lake's side they stop at 30, which leaves the floor bare.
    piece.Scatter({.kinds = flora::DeadTrees(),
                   .count = 40,
                   .sides = {9.5f, 60},
                   .onlySide = 1,
                   .cover = 0.8f,
                   .solid = Solid::Footprint});
    piece.Scatter(
        {.kinds = flora::DeadTrees(), .count = 12, .sides = {9.5f, 30}, .onlySide = -1, .solid = Solid::Footprint});
    piece.Scatter({.kinds = flora::DeadTrees(), .count = 60, .sides = {60, 150}, .onlySide = 1, .detail = Detail::Far});
    piece.Scatter({.kinds = flora::Sagebrush(), .count = 320, .sides = {6.5f, 75}, .onlySide = 1, .cover = 0.8f});
    piece.Scatter({.kinds = flora::Sagebrush(), .count = 70, .sides = {6.5f, 30}, .onlySide = -1});
    piece.Scatter({.kinds = flora::Boulders(),
                   .count = 40,
                   .sides = {10, 70},
                   .onlySide = 1,
                   .scales = {0.4f, 1.3f},
                   .solid = Solid::Footprint});
    piece.Scatter({.kinds = flora::Pebbles(), .count = 200, .sides = {5, 30}, .detail = Detail::Near});
    DressPasses(piece, flora::DeadTrees(), PassLook::Rocky);
    return piece.Finish();
}

}  // namespace ll::road::plans
