#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace ll {

/// Owns the root objects, and sees them into and out of the world.
class SceneGraph {
public:
    /// A root on which no hook runs until Wake.
    Object& AddDormantRoot(std::string name);
    /// Activates a finished tree; while a scene is being built, only once all of it is.
    void Wake(Object& root);
    void BuildScene(const std::function<void()>& build);

    std::vector<Object*> AwakeRoots() const;

    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    /// All are disabled before any is destroyed, and all are destroyed before any Ref to them turns null.
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyScene();
    void DestroyEverything();
    void DestroyDoomed();

    /// Destroyed things keep their memory until the frame's end, since their code may still be on the stack.
    void Bury(Tracked* remains) { graveyard.emplace_back(remains); }
    void FreeDestroyed() { graveyard.clear(); }

private:
    friend class Object;

    void DestroyRoots(bool keepPersistent);

    std::vector<Object*> roots;
    bool buildingScene = false;
    std::vector<Ref<Object>> awaitingScene;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace ll
