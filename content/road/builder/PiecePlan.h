#pragma once

#include <functional>

#include "content/road/Course.h"
#include "game/player/StepSurface.h"
#include "platform/render/MeshRenderer.h"

namespace ll {

class CollisionMesh;
class NavTile;

namespace road {

/// Adds something that moves or can be used to an object under construction.
using Fitting = std::function<void(Object& parent)>;

/// All that the copies of one piece share. It is made once, on any thread, and touches no world.
struct PiecePlan {
    struct Chunk {
        SharedMesh mesh;
        SharedMaterial material = Material::Default();
        bool castsShadows = false;
        float drawDistance = Bounds::kFar;
        std::vector<MeshRenderer::StandIn> standIns;
        /// Casts in the mesh's place.
        SharedMesh shadowMesh;
    };

    /// Of a tree by the road, upright. Only the chase camera meets it.
    struct Crown {
        Vec3 center;
        float radius = 0;
        float height = 0;
    };

    /// An upright rectangle centred on its mark and facing along it, which opaque faces cover from both sides. What
    /// lies wholly behind it is not drawn.
    struct Cover {
        Mark mark;
        Vec2 size;
    };

    std::shared_ptr<const Course> course;
    std::vector<Chunk> chunks;
    std::vector<Cover> covers;
    std::shared_ptr<const CollisionMesh> road;
    std::shared_ptr<const CollisionMesh> terrain;
    std::shared_ptr<const CollisionMesh> obstacles;
    /// Where trees hang low enough to reach into a van's cab; nothing else meets them.
    std::shared_ptr<const CollisionMesh> branches;
    /// Unseen, along the fences and far too high to get over.
    std::shared_ptr<const CollisionMesh> bounds;
    std::vector<Crown> crowns;
    std::shared_ptr<const NavTile> navigation;
    bool isSandy = false;
    Vec3 resetPoint;
    std::vector<Fitting> fittings;

    /// Makes `root` a WayPiece.
    void Assemble(Object& root) const;
};

/// A child that is solid as the mesh is, hides the walker from enemies and sounds like `surface` underfoot.
Object& AddObstacle(Object& parent, std::shared_ptr<const CollisionMesh> mesh, SurfaceType surface);
/// An unseen box that no ray hits, across the piece at `z` and wider than any piece's fences stand.
Object& AddCrossing(Object& root, std::string name, float z, bool isTrigger);

}  // namespace road
}  // namespace ll
