/*
 * Lays out the fenced yard where the road begins, says where the things in it stand, and makes its
 * gate. The plan in ll::road::plans shapes the hollow, puts up the fence, house and workshop, and
 * scatters plants inside and outside the fence. A second function of the same name, in ll::road,
 * returns the marks for the van, the walker, the gate and the items. Both work from the constants
 * and marks at the top, so moving a crate or the bench there moves what lies on it as well. The
 * gate comes as a template of its own, sized by the same half width as the gap in the fence.
 */
#include "content/kit/Meshes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Furniture.h"
#include "content/road/Pieces.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"
#include "content/sounds/SoundRigs.h"
#include "content/sounds/WorldSounds.h"
#include "game/road/props/SwingingGate.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

// The fenced yard: x to both sides, z from the back to the gate.
constexpr float kHalfWidth = 17, kBack = 50, kGate = 88, kGateHalfWidth = 4;
// The road starts at the gate, so half of this length is yard and the land behind it, and the
// other 88 is road.
constexpr float kLength = 176;

// A mark is a position and a heading in degrees. The house stands on the left and faces right; the
// workshop stands opposite and faces left, so both fronts look into the yard.
const Mark kHouse{{-11.4f, 0, 69}, 90};
const Mark kWorkshop{{13, 0, 73}, -90};
// Multiplying places the right-hand mark in the frame of the left one. The workshop's -90 turns
// its own +x to the yard's +z and its own +z to -x, so the bench ends up at x 13.9, z 73.9.
const Mark kBench = kWorkshop * Mark{{0.9f, 0, -0.9f}};
const Mark kKeyCrate{{5.2f, 0, 67.5f}, 20};
const Mark kBlock{{-9, 0, 81}};
const Mark kPicnicTable{{6, 0, 53.5f}, 10};
const Mark kPorchCrate{{-5, 0, 73.6f}, 100};
// The crate size goes into both the model and the marks on top of it. The other two heights are
// only used by the marks and have to agree with the stump and the picnic table as they are
// modelled.
constexpr float kCrateSize = 0.8f, kBlockHeight = 0.62f, kPicnicHeight = 0.785f;

// A Spot puts the distance along the road first and the side second, the reverse of the x, z order
// used for the yard. Passing {x, z} directly would swap the two.
Spot At(float x, float z) {
    return {z, x};
}

// The hinge is at x = 0 and the leaf reaches to +x, so turning the object that holds it swings the
// leaf about its post. Nine bars stand at 0.4 to 3.6, inside a frame that ends at 4.
Model GateLeaf() {
    const Model frame =
        Tube({{0, 0.2f, 0}, {0, 1.9f, 0}, {kGateHalfWidth, 1.9f, 0}, {kGateHalfWidth, 0.2f, 0}, {0, 0.2f, 0}}, 0.06f,
             kTealDark, 5);
    return {frame, Rod({0.4f, 0.2f, 0}, {0.4f, 1.9f, 0}, 0.022f, kTeal, 4).Repeated(9, {0.4f, 0, 0}),
            Rod({0, 0.2f, 0}, {kGateHalfWidth, 1.9f, 0}, 0.035f, kRust, 4)};
}

void AddEnclosure(PieceBuilder& piece) {
    // The corners run from the left gatepost round the back to the right gatepost. That order
    // matters, since the fences and walls below pick their stretches by index.
    const std::vector<Spot> corners = {At(-kGateHalfWidth, kGate), At(-kHalfWidth, kGate), At(-kHalfWidth, kBack),
                                       At(kHalfWidth, kBack),      At(kHalfWidth, kGate),  At(kGateHalfWidth, kGate)};
    piece.Fence(FenceStyle::Rails, {corners[0], corners[1]});
    // Corners 1 to 4: the left side, the back and the right side. The two short stretches beside
    // the gate are rails.
    piece.Fence(FenceStyle::Sheets, {corners.begin() + 1, corners.end() - 1});
    piece.Fence(FenceStyle::Rails, {corners[4], corners[5]});
    // Five walls join neighbouring corners. Last and first are not joined, which leaves the gap of
    // 8 that the gate closes.
    for (std::size_t i = 1; i < corners.size(); ++i)
        piece.Wall(piece.MarkAt(corners[i - 1]).position, piece.MarkAt(corners[i]).position);

    // High enough for the chase camera to follow the van underneath.
    constexpr float kLintel = 6.9f;
    // Only the post at +x is described, with its brace; PairedX() below supplies the other.
    const Model post = {
        Block({kGateHalfWidth, -0.5f, -0.18f}, {kGateHalfWidth + 0.36f, kLintel + 0.4f, 0.18f}, kWoodDark),
        Beam({kGateHalfWidth, kLintel - 1.1f, 0}, {kGateHalfWidth - 1.1f, kLintel, 0}, {0.18f, 0.18f}, kWood)};
    const Model lintel = Box({kGateHalfWidth * 2 + 2, 0.3f, 0.3f}, kWoodDark) +
                         Signboard("NORTH", 0.65f, kWoodDark, kCream).Turned(0, 180, 2).At(0, 0.2f, -0.22f);
    // Collision follows the mesh, because one solid round the whole shape would block the way
    // between the posts.
    piece.Put(post.PairedX() + lintel.At(0, kLintel, 0), At(0, kGate), 0, Solid::Mesh);
}

/// Two people lived here and there was water. Now there is one, and a van.
void AddHomeLife(PieceBuilder& piece) {
    piece.AddStandingHouse(houses::TealCottage(), kHouse);
    // Given in the house's frame and raised to its floor, so the bench stays on the porch if the
    // house is moved.
    piece.Put(Bench(), kHouse * Mark{{-1.9f, HouseDesign::kFloor, 3.7f}});
    piece.Put(Crate(kCrateSize), kPorchCrate);

    // Picks one particular oak, so there must be at least six kinds.
    piece.Put(flora::Oaks()[5].Scaled(1.15f), At(13.5f, 56));
    piece.Put(FreshGrave(), At(7.1f, 67.4f), 205, Solid::None);
    piece.Put(Chair(kRed), At(8.2f, 65.6f), -30);
    piece.Put(WashingLine(6), At(-9, 58), 25, Solid::None);
    piece.Put(PicnicTable(), kPicnicTable);
    piece.Put(Outhouse(), At(-14.8f, 52.4f), 45);

    AddFurrows(piece, At(-12, 77.5f), {6, 4}, kSoil);
    // Three by four withered plants over the furrows: x offsets -2.4, -0.2 and 2, z offsets from
    // -1.4 to 1.45. The tree is scaled before it is repeated, so the spacing stays at full size.
    piece.Put(DeadTree(2).Scaled(0.17f).At(-2.4f, 0, -1.4f).Repeated(3, {2.2f, 0, 0}).Repeated(4, {0, 0, 0.95f}),
              At(-12.2f, 77.5f), 0, Solid::None);
    piece.Put(Scarecrow(), At(-15.6f, 78), 110, Solid::None);
    piece.Put(Well(), At(11.5f, 61), -60);
    piece.Put(HandSign("DRY", 0.28f), At(13.2f, 62.8f), -80);
    piece.AddMill(WindPump(), At(12.5f, 83.5f), 200, 45);
    piece.Put(LogPile(2.6f).Scaled(0.7f), At(-13, 83), 70);
    // The machete lies on this stump, so its scale and kBlockHeight have to change together.
    piece.Put(Stump(2).Scaled(1.25f), kBlock);
    piece.Put(HandSign("DAY 412\nNO RAIN\nTIME TO GO", 0.24f), At(-6.4f, 86.6f), 172);
}

void AddWorkshop(PieceBuilder& piece) {
    // As with the gate, mesh collision keeps the space under the roof open.
    piece.Put(Shelter({8, 4.4f}, 3.1f, kRust), kWorkshop, Solid::Mesh);
    piece.Put(Workbench(), kBench, Solid::Mesh);
    piece.Put(Barrel(kBlue), kWorkshop * Mark{{-2.9f, 0, -1.2f}});
    piece.Put(Barrel(kTeal), kWorkshop * Mark{{-2.2f, 0, -1.4f}, 50});
    // Tipped over, the barrel needs lifting by 0.3 to lie on the ground and not half in it.
    piece.Put(Barrel(kRust).Turned(90, 30, 0).At(0, 0.3f, 0), kWorkshop * Mark{{-5.2f, 0, -0.8f}});
    piece.Put(TyreStack(3), kWorkshop * Mark{{3.1f, 0, -1.2f}});
    piece.Put(Pallet().Turned(-75, 0, 0).At(0, 0.5f, 0), kWorkshop * Mark{{0, 0, -3.6f}}, Solid::None);
    piece.Put(Crate(kCrateSize), kKeyCrate);
    piece.Put(Suitcase(kLeather), At(-4.4f, 72.3f), 60, Solid::None);
    piece.Put(Tyre(), At(8.4f, 79.5f), 0, Solid::None);
}

}  // namespace

PiecePlan Yard() {
    const auto hollow = [](const Spot& spot, float height) {
        // How far a spot lies beyond the nearest crossed side of the yard: negative inside, and
        // the largest of the three overshoots outside.
        const float outside = std::max({std::abs(spot.side) - kHalfWidth, kBack - spot.z, spot.z - kGate});
        // A ridge closes the view behind the yard, where the land ends.
        const float ridge = SmoothStep(InverseLerp(kBack - 8, 0, spot.z)) * (13 + std::sin(spot.side / 19) * 3);
        // The land stays flat to 7 beyond the fence and has its full height from 20 on. At side
        // 30, z 70, outside is 13 and about 0.44 of the height remains. The ridge climbs from z 42
        // back to z 0, where it is 10 to 16 high; taking the larger value lets it cover the hills
        // without cutting into them.
        return std::max(height * SmoothStep(InverseLerp(7, 20, outside)), ridge);
    };
    const Verge verge = {.widths = {{0, 13}}, .fence = FenceStyle::Rails, .plain = 26, .hillHeight = 14};
    PieceBuilder piece(
        {.seed = 5, .length = kLength, .roadStart = kGate, .left = verge, .right = verge, .sculpt = hollow});
    piece.Patch(At(10, 73), {7.5f, 5.5f}, Lerp(kDirt, kGravel, 0.4f));
    piece.Patch(At(-4, 69), {3.5f, 2}, Lerp(kDirt, kGravel, 0.4f));
    piece.Patch(At(0, 79), {4.6f, 11}, Lerp(kDirt, kGravel, 0.4f));
    AddEnclosure(piece);
    AddHomeLife(piece);
    AddWorkshop(piece);
    piece.Put(Mailbox(kRed), At(6.3f, kGate + 3), -90);
    piece.PowerLine(-7);
    // Trees on the sunny side would leave the whole yard in shade.
    piece.Reserve(At(-36, 50), 20);
    piece.Reserve(At(-18, 40), 10);
    piece.Scatter({.kinds = flora::Flowers(),
                   .count = 90,
                   .sides = {4, 17},
                   .stretch = {kBack, kGate},
                   .cover = 0.45f,
                   .detail = Detail::Near});
    piece.Scatter({.kinds = flora::Tufts(),
                   .count = 700,
                   .sides = {0, 17},
                   .stretch = {kBack, kGate},
                   .cover = 0.45f,
                   .detail = Detail::Grass});

    piece.Scatter({.kinds = flora::Tufts(),
                   .count = 520,
                   .sides = {0, 17},
                   .stretch = {kBack, kGate},
                   .scales = {0.3f, 0.7f},
                   .detail = Detail::Grass});
    piece.Scatter({.kinds = flora::Pebbles(),
                   .count = 60,
                   .sides = {0, 17},
                   .stretch = {kBack, kGate},
                   .scales = {0.2f, 0.6f},
                   .detail = Detail::Near});

    // The plants from here on belong outside. Their sides start beyond the fence at 17, except for
    // the next group, which fills the middle but stops at z 46, short of the back fence.
    piece.Scatter({.kinds = flora::Pines(), .count = 130, .sides = {20, 60}, .cover = 0.6f});
    piece.Scatter({.kinds = flora::Pines(), .count = 34, .sides = {0, 20}, .stretch = {4, kBack - 4}});
    piece.Scatter({.kinds = flora::Birches(), .count = 26, .sides = {19, 40}});
    piece.Scatter({.kinds = flora::Bushes(), .count = 90, .sides = {18.5f, 50}});
    piece.Scatter({.kinds = flora::Boulders(), .count = 24, .sides = {20, 60}});
    ScatterWoods(piece, flora::FarPines(), 420, 0.55f);
    return piece.Finish();
}

}  // namespace ll::road::plans

namespace ll::road {

// Made on the first call and kept, so the reference stays good for later callers.
const YardMarks& Yard() {
    using namespace plans;
    // Lays something on top of a piece of furniture, turned relative to it. The key comes to x
    // 5.2, y 0.8, z 67.5 with the crate's heading of 20; the accumulator gets -90 + 8 = -82.
    const auto on = [](const Mark& furniture, float height, float heading = 0) {
        return furniture * Mark{kUp * height, heading};
    };
    static const YardMarks marks = {.van = {{0, 0, 75}},
                                    .walker = {{2.6f, 0, 62}, -6},
                                    .gate = {{0, 0, kGate}},
                                    .key = on(kKeyCrate, kCrateSize),
                                    .accumulator = on(kBench, models::kWorkbenchHeight, 8),
                                    .canister1 = kWorkshop * Mark{{-2.3f, 0, 0}, 25},
                                    .canister2 = kWorkshop * Mark{{-2.1f, 0, 0.75f}, -20},
                                    .suppliesBox = on(kPorchCrate, kCrateSize),
                                    .machete = on(kBlock, kBlockHeight, 20),
                                    .revolver = kPicnicTable * Mark{{-0.5f, kPicnicHeight, 0.1f}, 60},
                                    .firstAid = kPicnicTable * Mark{{0.45f, kPicnicHeight, 0}, -12}};
    return marks;
}

Template<SwingingGate> YardGate() {
    return {"Gate", [](Object& root) {
                using plans::kGateHalfWidth;
                SwingingGate& gate = root.Add<SwingingGate>();
                Object& bar = root.AddChild("Bar");
                // Spans the whole gap and rises to 40, so that nothing gets over the closed gate.
                kit::AddBoxCollider(bar, {{-kGateHalfWidth, -1, -0.15f}, {kGateHalfWidth, 40, 0.4f}});
                // The bar is far taller than the leaves that are seen, so rays have to pass
                // through it.
                bar.SetLayer(kIgnoreRaycastLayer);
                gate.bar = bar;
                // Each leaf hangs from the post on its side and swings out, away from the yard.
                static const SharedMesh leftLeaf = kit::ToMesh(plans::GateLeaf());
                // The right leaf hangs at +4 and has to reach back towards the middle, hence the
                // mirrored copy. Both meshes are made once and shared by every gate.
                static const SharedMesh rightLeaf = kit::ToMesh(plans::GateLeaf().Mirrored());
                for (const float side : {-1.0f, 1.0f}) {
                    Object& leaf = root.AddChild(side < 0 ? "Left Leaf" : "Right Leaf", {side * kGateHalfWidth, 0, 0});
                    kit::AddModel(leaf, side < 0 ? leftLeaf : rightLeaf);
                    // The side goes along with the leaf because the two have to turn in opposite
                    // directions.
                    gate.leaves.push_back({leaf, side});
                }
                gate.creak = sounds::AddPositionalSource(root, sounds::GateOpen(), 5, 45);
            }};
}

}  // namespace ll::road
