#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/CollisionMesh.h"

namespace ll::detail {

/// Bullet's forms of one CollisionMesh.
class MeshShapes {
public:
    explicit MeshShapes(const TriangleList& source);

    /// Null for a mesh without triangles.
    btBvhTriangleMeshShape* Tree() const { return tree.get(); }
    /// Made on first use for each scale.
    std::shared_ptr<btConvexHullShape> Hull(const Vec3& scale);

private:
    const TriangleList& triangles;
    btTriangleIndexVertexArray view;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::shared_ptr<btConvexHullShape> hull;
    Vec3 hullScale;
};

}  // namespace ll::detail
