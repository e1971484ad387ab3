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

constexpr float kNearDrawDistance = 55;
/// Closer to a pass than this, every fence is the highway's guardrail.
constexpr float kGuardrailLength = 72;
/// Nobody has a reason to walk on the slope before this z.
constexpr float kWalkingStarts = 84;

/// How far a fence's middle stands behind the wall that keeps the car in.
float SetBack(FenceStyle style) {
    switch (style) {
        case FenceStyle::Crags: return 2.2f;
        case FenceStyle::Boulders: return 0.9f;
        case FenceStyle::StoneWall: return 0.45f;
        default: return 0.12f;
    }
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
    const float bare = plan.isSandy ? 0.3f : 1;
    Scatter({.kinds = flora::Tufts(), .count = perMetre(1.1f * bare), .sides = {kRoadHalfWidth - 0.4f, 9}, .detail = Detail::Near, .takesGroundColor = true});
    Scatter({.kinds = flora::Tufts(), .count = perMetre(3.2f * bare), .sides = {9, 36}, .cover = 0.5f, .scales = {0.9f, 1.6f}, .detail = Detail::Near, .takesGroundColor = true});
    Scatter({.kinds = flora::Pebbles(), .count = perMetre(0.4f), .sides = {kAsphaltHalfWidth + 0.8f, 16}, .scales = {0.3f, 1}, .detail = Detail::Near});
}

void PieceBuilder::BakeChunks() {
    for (const Stretch& stretch : stretches) {
        for (int batch = 0; batch < kBatchCount; ++batch) {
            if (stretch[batch].IsEmpty()) continue;
            plan.chunks.push_back({.mesh = ToMesh(stretch[batch]),
                                   .material = batch == kPaint ? PaintMaterial() : batch == kWater ? GlossyMaterial() : Material::Default(),
                                   .castsShadows = batch == kMiddle,
                                   .drawDistance = batch == kNear ? kNearDrawDistance : Bounds::kFar});
        }
    }
}

void PieceBuilder::BakeSolids() {
    const auto fartherOutThan = [&](float margin) {
        return [this, margin](const Face& face) {
            return std::ranges::all_of(face.corners, [&](const Vec3& corner) { return ground.BeyondFence(ground.SpotAt(corner)) > margin; });
        };
    };
    // Beyond the fences only the camera and bullets need something to hit.
    constexpr float kCameraReach = 14;
    const Model land = ground.Terrain().Without(fartherOutThan(kCameraReach));
    plan.road = ToCollisionMesh(roadSolid);
    plan.terrain = ToCollisionMesh(land);
    plan.obstacles = ToCollisionMesh(obstacles);
    plan.bounds = ToCollisionMesh(bounds);

    const Model walkable = land.Without(fartherOutThan(0));
    Bounds area = walkable.GetBounds();
    if (!ground.Lie().roadStart) {
        area.min.z = kWalkingStarts;
        area.max.z = Length() - kRunOut;
    }
    // Only the foot of the walls matters here.
    const Model kerbs = bounds.Deformed([&](Vec3 corner) { return Vec3{corner.x, Clamp(corner.y, area.min.y, area.max.y + 2), corner.z}; });
    plan.navigation = NavTile::Bake(ToTriangles({walkable, roadSolid, obstacles, houseSolids, kerbs}), area, {.agentRadius = 0.25f});
}

}  // namespace ll::road
