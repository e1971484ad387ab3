#pragma once

#include "content/kit/Model.h"
#include "platform/physics/CollisionMesh.h"

namespace ll {
class BoxCollider;
class Object;
}  // namespace ll

namespace ll::kit {

TriangleList ToTriangles(const Model& model);
/// For a MeshCollider. Make it once and keep it.
std::shared_ptr<const CollisionMesh> ToCollisionMesh(const Model& model);
/// An upright prism as high as the model, round the part of it that a walker or a car can meet: a tree's trunk, a
/// barn's walls.
Model Footprint(const Model& model);
/// Round all that a walker and a car pass beneath: a tree's crown, a sign's board. Empty when nothing is overhead.
Bounds Overhead(const Model& model);
/// An upright prism round the part overhead that hangs lower than `top`, from its lowest point up to `top`: the
/// lowest branches of a tree, which would otherwise reach into a van's cab. Empty when nothing overhead is that low.
Model Skirt(const Model& model, float top);
/// Boxes round each thing that the model stands on, and one round what they hold up: a sign's two posts and its board.
std::vector<Bounds> BoxesOf(const Model& model);

BoxCollider& AddBoxCollider(Object& object, const Bounds& bounds);

}  // namespace ll::kit
