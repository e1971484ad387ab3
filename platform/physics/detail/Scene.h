#pragma once

#include <array>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/detail/Body.h"
#include "platform/physics/detail/Shape.h"

namespace ll::detail {

/// Every enabled collider and body of the world, and a tree to find them by place. What stands still costs nothing.
class Scene {
public:
    Scene();

    /// Ids grow, so they give an order that is the same in every run.
    std::uint64_t NewId() { return ++lastId; }

    void Add(Body& body);
    void Drop(Body& body);
    void NoteReparented() { ++layoutVersion; }
    /// Changes whenever a body comes, goes or has a new parent.
    unsigned LayoutVersion() const { return layoutVersion; }
    /// Parents before their children.
    const std::vector<Body*>& Bodies();

    /// Has the actor refitted at the next Sync and examined at the next step.
    void NoteChanged(Actor& actor);
    /// Takes an actor that has lost its last shape out of the tree.
    void Remove(Actor& actor);
    /// Takes over every change that has been noted.
    void Sync();

    void SetLayersCollide(Layer a, Layer b, bool collide);
    bool LayersCollide(Layer a, Layer b) const { return matrix[a.index].Contains(b); }
    /// By the layer matrix and both colliders' excluded layers.
    bool CanMeet(const Shape& a, const Shape& b) const;

    /// Calls `visit` for every actor whose box `accepts` takes.
    void Search(const auto& accepts, const auto& visit) const {
        if (tree.m_root) Search(*tree.m_root, accepts, visit);
    }

    void SearchBox(const Aabb& box, const auto& visit) const {
        Search([&box](const Aabb& bounds) { return box.Overlaps(bounds); }, visit);
    }

    std::vector<Shape*> pendingShapes;
    std::vector<Body*> pendingBodies;
    /// To be examined for contacts in the next step.
    std::vector<Actor*> changedActors;

private:
    static void Search(const btDbvtNode& node, const auto& accepts, const auto& visit) {
        if (!accepts(Aabb{node.volume.Mins(), node.volume.Maxs()})) return;
        if (node.isinternal()) {
            Search(*node.childs[0], accepts, visit);
            Search(*node.childs[1], accepts, visit);
        } else if (Actor& actor = *static_cast<Actor*>(node.data); accepts(actor.bounds)) {
            visit(actor);
        }
    }

    void Refit(Actor& actor);

    btDbvt tree;
    std::vector<Body*> bodies;
    std::vector<Actor*> pendingActors;
    std::array<LayerMask, Layer::kCount> matrix;
    std::uint64_t lastId = 0;
    unsigned layoutVersion = 1;
    unsigned sortedVersion = 0;
};

}  // namespace ll::detail
