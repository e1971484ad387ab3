/*
 * Builds one live road piece under a root object from a plan that many pieces may share. The plan
 * is only read: its meshes, course and navigation tile are handed on as shared pointers, while the
 * objects, colliders and renderers are made anew for each root. The course goes onto the root
 * first and the fittings run last, because code such as the crossing helper looks the course up on
 * the root.
 */
#include "content/road/builder/PiecePlan.h"

#include "content/kit/Meshes.h"
#include "content/settings/Surfaces.h"
#include "game/road/Tags.h"
#include "game/road/WayPiece.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavTile.h"
#include "platform/physics/Collider.h"
#include "platform/render/Occluder.h"

namespace ll::road {

namespace {

Object& AddSolid(Object& parent, std::string name, std::shared_ptr<const CollisionMesh> mesh,
                 PhysicsMaterialPtr material, SurfaceType surface) {
    Object& solid = parent.AddChild(std::move(name));
    solid.Add<MeshCollider>().SetSharedMesh(std::move(mesh)).SetMaterial(std::move(material));
    solid.Add<StepSurface>().surfaceType = surface;
    return solid;
}

/// A car that grazes a fence slides along it.
const PhysicsMaterialPtr& Slick() {
    static const auto slick = std::make_shared<const PhysicsMaterial>(PhysicsMaterial{.name = "Slick", .friction = 0});
    return slick;
}

/// Triggers on a layer that meets nothing, so that they stop no walker, car or bullet, and only a camera that looks for
/// them keeps out of the leaves.
void AddCrowns(Object& root, const std::vector<PiecePlan::Crown>& crowns) {
    // A piece without trees gets no empty "Foliage" child.
    if (crowns.empty()) return;
    Object& foliage = root.AddChild("Foliage");
    foliage.SetLayer(Layer::Named(layers::kFoliage));
    for (const PiecePlan::Crown& crown : crowns) {
        // The height is never less than the diameter: radius 2 with height 3 gives 4, which is a
        // plain sphere.
        foliage.Add<CapsuleCollider>()
            .SetCenter(crown.center)
            .SetRadius(crown.radius)
            .SetHeight(std::max(crown.height, 2 * crown.radius))
            .SetTrigger(true);
    }
}

}  // namespace

// `course` must be set, since it is dereferenced for the end point and the reset heading.
void PiecePlan::Assemble(Object& root) const {
    root.Add<RoadCourse>().course = course;
    root.Add<NavSurface>().tile = navigation;

    WayPiece& piece = root.Add<WayPiece>();
    piece.spawnNewPiecePoint = root.AddChild("End", course->At(course->Length()));
    // The point's z doubles as the distance along the course, so that the car is put back facing
    // the way the road runs there.
    piece.resetCarPoint = root.AddChild("Reset point", resetPoint, LookRotation(course->Direction(resetPoint.z)));

    Object& scenery = root.AddChild("Scenery");
    for (const Chunk& chunk : chunks) {
        MeshRenderer& renderer = kit::AddModel(scenery, chunk.mesh, chunk.material);
        renderer.castsShadows = chunk.castsShadows;
        renderer.drawDistance = chunk.drawDistance;
        renderer.standIns = chunk.standIns;
        renderer.shadowMesh = chunk.shadowMesh;
    }
    for (const Cover& cover : covers) {
        scenery.AddChild("Cover", cover.mark.position, cover.mark.Rotation()).Add<Occluder>().size = cover.size;
    }

    AddSolid(root, "Road", road, surfaces::Asphalt(), SurfaceType::concrete);
    AddSolid(root, "Terrain", terrain, isSandy ? surfaces::Sand() : surfaces::Grass(), SurfaceType::grass);
    // Rays pass through the bounds, which would otherwise stop them in plain air above a fence.
    AddSolid(root, "Bounds", bounds, Slick(), SurfaceType::grass).SetLayer(kIgnoreRaycastLayer);
    AddObstacle(root, obstacles, SurfaceType::concrete);
    // Branches are optional, so a null mesh adds no child at all.
    if (branches)
        AddSolid(root, "Branches", branches, nullptr, SurfaceType::grass).SetLayer(Layer::Named(layers::kBranches));
    AddCrowns(root, crowns);
    // Last, so that a fitting finds the course, the WayPiece and the colliders already in place.
    for (const Fitting& fit : fittings) fit(root);
}

Object& AddObstacle(Object& parent, std::shared_ptr<const CollisionMesh> mesh, SurfaceType surface) {
    Object& obstacle = AddSolid(parent, "Obstacles", std::move(mesh), nullptr, surface);
    obstacle.SetLayer(Layer::Named(layers::kViewObstacles));
    return obstacle;
}

Object& AddCrossing(Object& root, std::string name, float z, bool isTrigger) {
    // Deeper than the van travels in a step.
    constexpr Vec3 kSize{160, 60, 2};
    // The root must already carry its RoadCourse, so call this from a fitting or after Assemble.
    // The box takes the course's place and heading at `z`.
    Object& crossing = root.AddChild(std::move(name), root.Require<RoadCourse>().course->At(z));
    crossing.SetLayer(kIgnoreRaycastLayer);
    crossing.Add<BoxCollider>().SetSize(kSize).SetTrigger(isTrigger);
    return crossing;
}

}  // namespace ll::road
