/*
 * Collects changes to bodies and shapes and applies them together in Sync, which leaves the tree
 * and the actors' bounds up to date for searches. Changes made after a Sync show in the tree only
 * after the next one. Actors queue at most once per list, guarded by their needsRefit and changed
 * flags.
 */
#include "platform/physics/detail/Scene.h"

#include "platform/physics/detail/Step.h"

namespace ll::detail {

namespace {

/// A body's leaf is this much too large, so that small moves leave the tree alone, m.
constexpr double kLeafSlack = 0.5;

int DepthOf(const Object& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

Scene::Scene() {
    matrix.fill(LayerMask::All());
    ScheduleSimulation();
}

void Scene::Add(Body& body) {
    bodies.push_back(&body);
    ++layoutVersion;
}

void Scene::Drop(Body& body) {
    std::erase(bodies, &body);
    ++layoutVersion;
}

const std::vector<Body*>& Scene::Bodies() {
    // The versions start out different, so the first call sorts too.
    if (std::exchange(sortedVersion, layoutVersion) != layoutVersion) {
        std::ranges::sort(bodies, {}, [](const Body* body) { return std::pair(DepthOf(body->Owner()), body->id); });
    }
    return bodies;
}

void Scene::NoteChanged(Actor& actor) {
    if (actor.shapes.empty()) return;
    if (!std::exchange(actor.needsRefit, true)) pendingActors.push_back(&actor);
    if (!std::exchange(actor.changed, true)) changedActors.push_back(&actor);
}

// The queues and the tree hold plain pointers, so the actor must leave them all.
void Scene::Remove(Actor& actor) {
    if (std::exchange(actor.needsRefit, false)) std::erase(pendingActors, &actor);
    if (std::exchange(actor.changed, false)) std::erase(changedActors, &actor);
    if (actor.leaf) tree.remove(std::exchange(actor.leaf, nullptr));
}

// The order matters: refreshing shapes queues actors through NoteChanged, and those are refitted
// last.
void Scene::Sync() {
    for (Body* body : pendingBodies) body->Refresh();
    pendingBodies.clear();
    for (Shape* shape : pendingShapes) shape->Refresh();
    pendingShapes.clear();
    for (Actor* actor : pendingActors) Refit(*actor);
    pendingActors.clear();
}

void Scene::Refit(Actor& actor) {
    actor.needsRefit = false;
    actor.bounds = {};
    for (Shape* shape : actor.shapes) {
        shape->Place(actor.body ? actor.body->Pose() : PoseOf(shape->collider.Owner()));
        actor.bounds.Include(shape->GetBounds());
    }
    btDbvtVolume volume = btDbvtVolume::FromMM(actor.bounds.min, actor.bounds.max);
    if (actor.leaf) {
        // Bullet leaves a leaf alone while it still contains the volume and otherwise regrows it
        // with the slack. Search therefore tests the actor's exact bounds as well.
        tree.update(actor.leaf, volume, kLeafSlack);
    } else {
        actor.leaf = tree.insert(volume, &actor);
    }
}

void Scene::SetLayersCollide(Layer a, Layer b, bool collide) {
    matrix[a.index] = collide ? matrix[a.index].With(b) : matrix[a.index].Without(b);
    matrix[b.index] = collide ? matrix[b.index].With(a) : matrix[b.index].Without(a);
    // Pairs already examined may now be allowed or forbidden, so the bodies are examined again.
    for (Body* body : bodies) NoteChanged(*body);
}

bool Scene::CanMeet(const Shape& a, const Shape& b) const {
    return LayersCollide(a.layer, b.layer) && !a.collider.ExcludedLayers().Contains(b.layer) &&
           !b.collider.ExcludedLayers().Contains(a.layer);
}

}  // namespace ll::detail
