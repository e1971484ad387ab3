#include "content/kit/Meshes.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Signs.h"
#include "content/models/scenery/Wrecks.h"
#include "content/road/builder/Flora.h"
#include "content/road/builder/Pass.h"
#include "content/road/builder/PieceBuilder.h"
#include "platform/navigation/NavTile.h"

namespace ll::road {

using namespace kit;
using namespace palette;
using models::FenceStyle;

namespace {

constexpr float kNearDrawDistance = 60;
constexpr float kPaintDrawDistance = 300;
constexpr float kFenceDrawDistance = 190;
/// Past each distance a stretch's scenery is drawn from a copy with its corners gathered on a grid of that size, whose
/// cells the driver's view shows under two pixels across. Window frames, letters and slats go; the shapes stay.
constexpr kit::Distant kDistant[] = {{130, 0.35f}, {260, 0.7f}, {380, 1.2f}};
/// A shadow on the ground is drawn from texels about this size, m, and so is cast from a copy of the scenery with its
/// corners gathered on a grid this fine. Leaves and boards keep their outlines; wires and slats go.
constexpr float kSceneryShadowCell = 0.12f;
/// Near a pass every fence is the highway's guardrail, which is low enough to stay hidden past the crest.
constexpr float kGuardrailAfterPass = 76;
constexpr float kGuardrailBeforePass = 36;
constexpr std::string_view kPassSigns[] = {
    "NO WALKING\nON THE PASS",   "VEHICLES ONLY",    "STEEP GRADE\nNO PEDESTRIANS", "STAY IN\nYOUR VEHICLE",
    "FALLING ROCK\nDO NOT STOP", "NO FOOT\nTRAFFIC", "DRIVERS ONLY\nPAST THIS SIGN"};
/// How far the navigation mesh reaches before the first site and past the last.
constexpr float kStroll = 48;
constexpr float kNavCell = 0.3f;

/// How far a fence's middle stands behind the wall that keeps the car in.
float SetBack(FenceStyle style) {
    switch (style) {
        // A crag's foot reaches 3.2 m from its middle, and the van that scrapes the wall must not stand in the rock.
        case FenceStyle::Crags: return 3.4f;
        case FenceStyle::Boulders: return 0.9f;
        case FenceStyle::StoneWall: return 0.45f;
        default: return 0.12f;
    }
}

/// It would be missed from afar.
bool IsBulky(FenceStyle style) {
    return style == FenceStyle::Crags || style == FenceStyle::Boulders || style == FenceStyle::Sheets;
}

bool IsWithin(const Vec2& stretch, float z, float margin = 0) {
    return stretch.y > stretch.x && z > stretch.x - margin && z < stretch.y + margin;
}

FenceStyle StyleAt(const Landscape& land, float z, float side) {
    constexpr float kBridgeApproach = 40;
    const bool isAtPass = (z < kGuardrailAfterPass && !land.roadStart) || z > land.length - kGuardrailBeforePass;
    if (isAtPass || IsWithin(land.bridge, z, kBridgeApproach)) return FenceStyle::Guardrail;
    return IsWithin(land.walled, z) ? FenceStyle::Sheets : (side < 0 ? land.left : land.right).fence;
}

const SharedMaterial& GrassMaterial() {
    static const SharedMaterial material = Share(Material{.name = "Grass", .doubleSided = true});
    return material;
}

/// Blades lit as the ground under them is, so that they never stand out as dark specks.
SharedMesh ToGrassMesh(const Model& blades) {
    Mesh mesh = *ToMesh(blades);
    std::ranges::fill(mesh.normals, kUp);
    return Share(std::move(mesh));
}

}  // namespace

PiecePlan PieceBuilder::Finish() {
    AddFences(-1);
    AddFences(1);
    AddRunOut();
    CoverPass();
    AddMarkerPosts();
    AddGroundCover();
    BakeChunks();
    BakeSolids();
    return std::move(plan);
}

void PieceBuilder::AddFences(float side) {
    const Landscape& land = ground.Lie();
    const auto postAt = [&](float z, float setBack) {
        return ground.At({z, side * (ground.FenceDistance(z, side) + setBack)});
    };
    for (float z = land.roadStart.value_or(0); z < Length();) {
        const FenceStyle style = StyleAt(land, z, side);
        // Where the fence swings out, a span covers less of the road's length.
        const float stride = models::SpanLength(style) / ll::Length(Flat(postAt(z + 1, 0) - postAt(z, 0)));
        const float next = z + stride * 1.4f > Length() ? Length() : z + stride;
        Wall(postAt(z, 0), postAt(next, 0));

        const Vec3 from = postAt(z, SetBack(style)), to = postAt(next, SetBack(style));
        if (!IsWithin(land.bridge, z) || !IsWithin(land.bridge, next)) {
            BatchAt(IsBulky(style) ? kMiddle : kFences, z) += models::FenceSpan(style, from, to, random.Range(0, 9999));
        }
        if (style == FenceStyle::Crags) {
            // Keeps the driving camera out of the rock.
            const Vec3 start = postAt(z, 0.2f), end = postAt(next, 0.2f), top = kUp * 7.0f;
            obstacles.AddQuad(start, start + top, end + top, end, kWhite);
        }
        z = next;
    }
}

void PieceBuilder::AddMarkerPosts() {
    constexpr float kSpacing = 24;
    const Model post = models::MarkerPost();
    for (float z = ground.Lie().roadStart.value_or(0) + kSpacing; z < Length(); z += kSpacing) {
        for (float side : {-1.0f, 1.0f}) {
            const Spot spot{z, side * (kRoadHalfWidth + 0.3f)};
            const Mark mark = MarkAt(spot);
            if (ground.BeyondFence(spot) > -1 || !IsFree(mark.position, Detail::Near)) continue;
            BatchAt(kFences, z).Add(post, mark.position, mark.Rotation() * Euler(0, 0, random.Range(-5.0f, 5.0f)));
        }
    }
}

/// The spawn trigger, the reset point just past it, and the barricade that closes the road there later on.
void PieceBuilder::AddRunOut() {
    constexpr float kResetPast = 9;
    const std::optional<float> roadStart = ground.Lie().roadStart;
    const float z = roadStart.value_or(Length() - kRunOut);
    plan.resetPoint = plan.course->At(z + kResetPast) + kUp * kResetLift;
    if (!roadStart) {
        Fit(SpawnTrigger(z));
        PutLoose(models::RoadSign(random.Pick(kPassSigns)), {z + 1, 8.4f}, 180, 40);
    }

    Model barricade;
    const float left = -ground.FenceDistance(z, -1), right = ground.FenceDistance(z, 1);
    for (float side = left + 1; side < right; side += 3) {
        barricade.Add(models::ConcreteBarrier(), ground.At({z + 0.6f, side}), Yaw(random.Range(-5.0f, 5.0f)));
        barricade.Add(models::TankTrap(), ground.At({z - 1.2f, side + 1}), Yaw(random.Range(0.0f, 120.0f)));
    }
    barricade.Add(models::HandSign("NOTHING\nBACK THERE", 0.4f), plan.course->At(z));
    Fit(BackWayBlocker(z, barricade));
}

/// The land rises to the ridge on either hand of the road, so from either side nothing below the crest is seen
/// through it. The next piece covers its own end, and this one's start is the last one's end.
void PieceBuilder::CoverPass() {
    constexpr float kBelowRoad = 0.4f, kDepth = 40, kHalfWidth = 150;
    const float z = Length();
    Mark crest = MarkAt({z, 0});
    crest.position.y -= kBelowRoad + kDepth / 2;
    Cover(crest, {2 * kHalfWidth, kDepth});
}

void PieceBuilder::AddGroundCover() {
    const auto perMetre = [&](float count) { return RoundToInt(count * Length()); };
    const float lush = plan.isSandy ? 0.25f : 1;
    Scatter({.kinds = flora::Tufts(),
             .count = perMetre(2.2f * lush),
             .sides = {kRoadHalfWidth - 0.3f, 7.5f},
             .scales = {0.7f, 1.4f},
             .detail = Detail::Grass});
    Scatter({.kinds = flora::Tufts(),
             .count = perMetre(7 * lush),
             .sides = {7.5f, 30},
             .cover = 0.42f,
             .scales = {0.8f, 1.6f},
             .detail = Detail::Grass});
    Scatter({.kinds = flora::Pebbles(),
             .count = perMetre(0.4f),
             .sides = {kAsphaltHalfWidth + 0.8f, 16},
             .scales = {0.3f, 1},
             .detail = Detail::Near});
}

void PieceBuilder::BakeChunks() {
    for (const Stretch& stretch : stretches) {
        const auto add = [&](Batch batch, PiecePlan::Chunk chunk) {
            const Model& model = stretch.batches[batch];
            if (model.IsEmpty()) return;
            chunk.mesh = batch == kBlades ? ToGrassMesh(model) : ToMesh(model);
            if (batch == kMiddle || batch == kFar) {
                std::vector<Model> sources;
                if (!stretch.standIns[batch].empty()) {
                    for (const kit::Distant& distant : kDistant)
                        sources.push_back(FromAfar(stretch, batch, distant.from));
                }
                chunk.standIns = kit::StandInsOf(model, kDistant, sources);
            }
            if (chunk.castsShadows) chunk.shadowMesh = kit::ToShadowMesh({model}, kSceneryShadowCell);
            plan.chunks.push_back(std::move(chunk));
        };
        add(kGround, {});
        add(kPaint, {.material = PaintMaterial(), .drawDistance = kPaintDrawDistance});
        add(kWater, {.material = GlossyMaterial()});
        add(kBlades, {.material = GrassMaterial(), .drawDistance = kNearDrawDistance});
        add(kNear, {.drawDistance = kNearDrawDistance});
        add(kFences, {.castsShadows = true, .drawDistance = kFenceDrawDistance});
        add(kMiddle, {.castsShadows = true});
        add(kFar, {});
    }
}

void PieceBuilder::BakeSolids() {
    const auto within = [this](const Model& land, float margin) {
        return land.Without([&](const Face& face) {
            return std::ranges::all_of(
                face.corners, [&](const Vec3& corner) { return ground.BeyondFence(ground.SpotAt(corner)) > margin; });
        });
    };
    // Beyond the fences only the camera and bullets need something to hit.
    constexpr float kCameraReach = 14;
    const Model land = within(ground.Terrain(), kCameraReach);
    plan.road = ToCollisionMesh(roadSolid);
    plan.terrain = ToCollisionMesh(land);
    plan.obstacles = ToCollisionMesh(obstacles);
    if (!branches.faces.empty()) plan.branches = ToCollisionMesh(branches);
    plan.bounds = ToCollisionMesh(bounds);
    BakeNavigation(within(land, 0));
}

/// Covers the stretch where there is something to walk to, which keeps baking short.
void PieceBuilder::BakeNavigation(const Model& walkable) {
    const Landscape& land = ground.Lie();
    Bounds sites;
    for (const Clearing& clearing : land.clearings) sites.Encapsulate(plan.course->At(clearing.spot));
    if (land.walled.y > 0) sites.Encapsulate({kForward * land.walled.x, kForward * land.walled.y});
    if (land.roadStart) sites.Encapsulate(kForward * *land.roadStart);

    Bounds area = walkable.GetBounds();
    area.min.z = sites.min.z - kStroll;
    area.max.z = sites.max.z + kStroll;
    // Only the foot of the walls matters here.
    const Model kerbs = bounds.Deformed([&](Vec3 corner) {
        return Vec3{corner.x, Clamp(corner.y, area.min.y, area.max.y + 2), corner.z};
    });
    plan.navigation = NavTile::Bake(ToTriangles({walkable, roadSolid, obstacles, houseSolids, kerbs}), area,
                                    {.agentRadius = kNavCell, .cellSize = kNavCell});
}

}  // namespace ll::road
