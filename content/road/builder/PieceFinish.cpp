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
/// Closer to a pass than this, every fence is the highway's guardrail.
constexpr float kGuardrailLength = 72;
/// How far the navigation mesh reaches before the first site and past the last.
constexpr float kStroll = 48;
constexpr float kNavCell = 0.3f;

/// How far a fence's middle stands behind the wall that keeps the car in.
float SetBack(FenceStyle style) {
    switch (style) {
        case FenceStyle::Crags: return 2.2f;
        case FenceStyle::Boulders: return 0.9f;
        case FenceStyle::StoneWall: return 0.45f;
        default: return 0.12f;
    }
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
    AddMarkerPosts();
    AddGroundCover();
    BakeChunks();
    BakeSolids();
    return std::move(plan);
}

void PieceBuilder::AddFences(float side) {
    const Landscape& land = ground.Lie();
    const auto postAt = [&](float z, float setBack) { return ground.At({z, side * (ground.FenceDistance(z, side) + setBack)}); };
    for (float z = land.roadStart.value_or(0); z < Length();) {
        const bool isAtPass = (z < kGuardrailLength && !land.roadStart) || z > Length() - kGuardrailLength;
        const bool isByBridge = land.bridge.y > 0 && z > land.bridge.x - 40 && z < land.bridge.y + 40;
        const bool isWalled = z > land.walled.x && z < land.walled.y;
        const FenceStyle own = isWalled ? FenceStyle::Sheets : (side < 0 ? land.left : land.right).fence;
        const FenceStyle style = isAtPass || isByBridge ? FenceStyle::Guardrail : own;

        // Where the fence swings out, a span covers less of the road's length.
        const float stride = models::SpanLength(style) / ll::Length(Flat(postAt(z + 1, 0) - postAt(z, 0)));
        const float next = z + stride * 1.4f > Length() ? Length() : z + stride;
        if (next < land.bridge.x || z > land.bridge.y || land.bridge.y == 0) {
            BatchAt(kMiddle, z) += models::FenceSpan(style, postAt(z, SetBack(style)), postAt(next, SetBack(style)), random.Range(0, 9999));
        }
        Wall(postAt(z, 0), postAt(next, 0));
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
            BatchAt(kMiddle, z).Add(post, mark.position, mark.Rotation() * Euler(0, 0, random.Range(-5.0f, 5.0f)));
        }
    }
}

/// The spawn trigger, the reset point just past it, and the barricade that closes the road there later on.
void PieceBuilder::AddRunOut() {
    constexpr float kResetPast = 9, kResetLift = 0.9f;
    const std::optional<float> roadStart = ground.Lie().roadStart;
    const float z = roadStart.value_or(Length() - kRunOut);
    plan.resetPoint = plan.course->At(z + kResetPast) + kUp * kResetLift;
    if (!roadStart) {
        Fit(SpawnTrigger(z));
        Put(models::RoadSign("NO WALKING\nON THE PASS"), {z + 1, 8.6f}, 180);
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

void PieceBuilder::AddGroundCover() {
const auto perMetre = [&](float count) { return RoundToInt(count * Length()); };
const float lush = plan.isSandy ? 0.25f : 1;
Scatter({.kinds = flora::Tufts(), .count = perMetre(2.2f * lush), .sides = {kRoadHalfWidth - 0.3f, 7.5f}, .scales = {0.7f, 1.4f}, .detail = Detail::Grass});
Scatter({.kinds = flora::Tufts(), .count = perMetre(7 * lush), .sides = {7.5f, 30}, .cover = 0.35f, .scales = {0.8f, 1.6f}, .detail = Detail::Grass});
Scatter({.kinds = flora::Pebbles(), .count = perMetre(0.4f), .sides = {kAsphaltHalfWidth + 0.8f, 16}, .scales = {0.3f, 1}, .detail = Detail::Near});
}

void PieceBuilder::BakeChunks() {
for (const Stretch& stretch : stretches) {
const auto add = [&](Batch batch, PiecePlan::Chunk chunk) {
if (stretch[batch].IsEmpty()) return;
chunk.mesh = batch == kBlades ? ToGrassMesh(stretch[batch]) : ToMesh(stretch[batch]);
plan.chunks.push_back(std::move(chunk));
};
add(kGround, {});
add(kPaint, {.material = PaintMaterial(), .drawDistance = kPaintDrawDistance});
add(kWater, {.material = GlossyMaterial()});
add(kBlades, {.material = GrassMaterial(), .drawDistance = kNearDrawDistance});
add(kNear, {.drawDistance = kNearDrawDistance});
add(kMiddle, {.castsShadows = true});
add(kFar, {});
}
}

void PieceBuilder::BakeSolids() {
const auto within = [this](const Model& land, float margin) {
return land.Without([&](const Face& face) {
return std::ranges::all_of(face.corners, [&](const Vec3& corner) { return ground.BeyondFence(ground.SpotAt(corner)) > margin; });
});
};
// Beyond the fences only the camera and bullets need something to hit.
constexpr float kCameraReach = 14;
const Model land = within(ground.Terrain(), kCameraReach);
plan.road = ToCollisionMesh(roadSolid);
plan.terrain = ToCollisionMesh(land);
plan.obstacles = ToCollisionMesh(obstacles);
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
const Model kerbs = bounds.Deformed([&](Vec3 corner) { return Vec3{corner.x, Clamp(corner.y, area.min.y, area.max.y + 2), corner.z}; });
plan.navigation = NavTile::Bake(ToTriangles({walkable, roadSolid, obstacles, houseSolids, kerbs}), area, {.agentRadius = kNavCell, .cellSize = kNavCell});
}

}  // namespace ll::road
