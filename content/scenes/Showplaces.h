#pragma once

#include "content/kit/Meshes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Showrooms.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll {

/// A showplace ready to be put into scenes. Make it once and keep it.
class ShowplaceAssets {
public:
    explicit ShowplaceAssets(const models::Showplace& place)
        : floor(kit::ToMesh(place.floor)),
          matt(kit::ToMesh(place.matt)),
          glowing(kit::ToMesh(place.glowing)),
          solids(kit::ToCollisionMesh(place.solids)) {}

    void AddTo(Object& root) const {
        // Above any paint on the ground it stands on.
        kit::AddModel(root.AddChild("Floor", kUp * 0.012f), floor, kit::PaintMaterial()).castsShadows = false;
        kit::AddModel(root.AddChild("Lamps"), glowing, kit::GlowMaterial()).castsShadows = false;
        Object& walls = root.AddChild("Walls");
        kit::AddModel(walls, matt);
        walls.Add<MeshCollider>().SetSharedMesh(solids);
    }

private:
    SharedMesh floor, matt, glowing;
    std::shared_ptr<const CollisionMesh> solids;
};

}  // namespace ll
