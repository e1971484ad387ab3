/*
 * Holds the root objects and takes whole trees through waking and destruction. A new root stays
 * dormant until Wake, which during BuildScene only queues it, so that the queued roots turn active
 * together before their hooks run. DestroyRoots gathers roots for DestroyNow, which runs the last
 * hooks, cuts the links and buries the remains until FreeDestroyed.
 */
#include "platform/core/detail/SceneGraph.h"

namespace ll {

Object& SceneGraph::AddDormantRoot(std::string name) {
    auto* root = new Object(std::move(name));
    root->dormant = true;
    roots.push_back(root);
    return *root;
}

void SceneGraph::Wake(Object& root) {
    // A root that has been given a parent in the meantime does not wait for the scene.
    if (buildingScene && !root.parent) {
        awaitingScene.emplace_back(root);
        return;
    }
    root.dormant = false;
    root.RefreshActivity();
}

void SceneGraph::BuildScene(const std::function<void()>& build) {
    buildingScene = true;
    build();
    buildingScene = false;

    // The whole scene is active before its first hook runs, so that any hook can find any object.
    std::vector<std::vector<Ref<Component>>> affectedByRoot;
    for (const Ref<Object>& root : std::exchange(awaitingScene, {})) {
        if (!root) continue;
        root->dormant = false;
        root->UpdateActiveFlags(affectedByRoot.emplace_back());
    }
    for (auto& affected : affectedByRoot) Object::RefreshLifecycles(affected);
}

std::vector<Object*> SceneGraph::AwakeRoots() const {
    std::vector<Object*> awake = roots;
    std::erase_if(awake, [](const Object* root) { return root->dormant; });
    return awake;
}

// Every Ref must be non-null on entry, as the first pass does not check. The later passes do,
// since the hooks they run may destroy other objects of the list.
void SceneGraph::DestroyNow(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) object->dying = true;
    for (const Ref<Object>& object : objects) {
        if (object) object->RefreshActivity();
    }
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (const Ref<Component>& component : object->GetAllInChildren<Component>(Inactive::Include)) {
            if (component) component->RunDestroyHooks();
        }
    }
    for (Object* object : objects) {
        if (!object) continue;
        std::erase(object->Siblings(), object);
        object->parent = nullptr;
        object->ReleaseHandles();
        Bury(object);
    }
}

void SceneGraph::DestroyScene() {
    DestroyRoots(true);
}

void SceneGraph::DestroyEverything() {
    DestroyRoots(false);
}

void SceneGraph::DestroyRoots(bool keepPersistent) {
    // A last hook may make new roots, by asking for a singleton for example.
    while (true) {
        // Gathered first, because DestroyNow takes objects out of the list being walked here.
        std::vector<Ref<Object>> leaving;
        for (Object* root : roots) {
            if (!keepPersistent || !root->persistent) leaving.emplace_back(root);
        }
        if (leaving.empty()) return;
        DestroyNow(leaving);
    }
}

// The queues are swapped out before they are walked, as destroy hooks may doom more. The outer
// loop goes round until both are empty, and entries already gone by their turn are skipped.
void SceneGraph::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

}  // namespace ll
