/*
 * Keeps the registered scenes and switches between them, either in one go or with the preparations
 * spread over updates. A direct load switches at once outside a frame and otherwise leaves a
 * request for Update. Both ways end in Switch, which tears down the old scene, builds the new one
 * and announces it.
 */
#include "platform/core/Scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/detail/SceneGraph.h"
#include "platform/core/detail/SceneLoader.h"

namespace ll {

namespace {

/// Preparing a scene takes more memory than playing it, and the allocator would keep that for good.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Object& SceneBuilder::Add(std::string name, const Point& position, const Quat& rotation) {
    Object& root = Object::Create(std::move(name));
    root.SetPose(position, rotation);
    return root;
}

void SceneLoader::Load(int index) {
    if (!CheckIndex(index)) return;
    // Inside a frame the calling code may belong to the scene that a switch destroys, so the index
    // is only noted. A later request overwrites it.
    if (World::Current().InFrame()) {
        requested = index;
    } else {
        PrepareAndSwitch(index);
    }
}

std::shared_ptr<const LoadOperation> SceneLoader::LoadAsync(int index) {
    // An unknown index gets an operation that is already done, so that nobody waits on it forever.
    if (!CheckIndex(index)) return std::make_shared<LoadOperation>(LoadOperation{.isDone = true});
    // Joining keeps the first request's index and drops the new one.
    if (!asyncLoad) asyncLoad = {index, std::make_shared<LoadOperation>()};
    return asyncLoad->operation;
}

bool SceneLoader::Update() {
    // Emptied before the switch, so that a request made during it stays for the next update.
    if (const auto index = std::exchange(requested, std::nullopt)) {
        PrepareAndSwitch(*index);
        return true;
    }
    return asyncLoad && ContinueAsyncLoad();
}

bool SceneLoader::CheckIndex(int index) const {
    if (index >= 0 && index < std::ssize(scenes)) return true;
    Log::Error("There is no scene with index {}.", index);
    return false;
}

bool SceneLoader::ContinueAsyncLoad() {
    LoadOperation& operation = *asyncLoad->operation;
    if (operation.progress >= LoadOperation::kReady) {
        Switch(asyncLoad->index);
        return true;
    }
    const auto& preparations = scenes[asyncLoad->index].preparations;
    std::size_t& prepared = asyncLoad->prepared;
    if (prepared < preparations.size()) preparations[prepared++]();
    // With three preparations progress goes 0.3, 0.6, 0.9 and the fourth update switches; with
    // none, the second does. The last share is exactly 1, so the comparison with kReady holds.
    const float share =
        preparations.empty() ? 1 : static_cast<float>(prepared) / static_cast<float>(preparations.size());
    operation.progress = LoadOperation::kReady * share;
    return false;
}

void SceneLoader::PrepareAndSwitch(int index) {
    for (const auto& prepare : scenes[index].preparations) prepare();
    Switch(index);
}

void SceneLoader::Switch(int index) {
    // Every switch ends the asynchronous load under way, even one for another scene. The index
    // came by value, so it outlives the cleared asyncLoad.
    if (const auto finished = std::exchange(asyncLoad, std::nullopt)) *finished->operation = {1, true};

    SceneGraph& graph = Service<SceneGraph>();
    graph.DestroyScene();
    // Set here so that code run by the teardown still sees the old index, and code run by the
    // builder the new one.
    currentIndex = index;
    graph.BuildScene([&] {
        SceneBuilder builder;
        scenes[index].build(builder);
    });
    ReturnFreedMemory();
    onSceneChanged.Raise();
}

void Scenes::Register(SceneDefinition scene) {
    Service<SceneLoader>().scenes.push_back(std::move(scene));
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const SceneDefinition& scene : Service<SceneLoader>().scenes) names.push_back(scene.name);
    return names;
}

std::string Scenes::PathOf(int index) {
    const auto& scenes = Service<SceneLoader>().scenes;
    return index >= 0 && index < std::ssize(scenes) ? "scenes/" + scenes[index].name : "";
}

int Scenes::IndexOf(std::string_view nameOrPath) {
    const auto& scenes = Service<SceneLoader>().scenes;
    // Where names repeat, the scene registered first is found.
    for (int index = 0; index < std::ssize(scenes); ++index) {
        if (scenes[index].name == nameOrPath || PathOf(index) == nameOrPath) return index;
    }
    return -1;
}

int Scenes::CurrentIndex() {
    return Service<SceneLoader>().currentIndex;
}

std::string Scenes::CurrentName() {
    return CurrentIndex() < 0 ? "" : Service<SceneLoader>().scenes[CurrentIndex()].name;
}

void Scenes::Load(int index) {
    Service<SceneLoader>().Load(index);
}

void Scenes::Load(std::string_view nameOrPath) {
    if (const int index = IndexOf(nameOrPath); index >= 0) {
        Load(index);
    } else {
        Log::Error("There is no scene \"{}\".", nameOrPath);
    }
}

std::shared_ptr<const LoadOperation> Scenes::LoadAsync(int index) {
    return Service<SceneLoader>().LoadAsync(index);
}

Event<>& Scenes::OnSceneChanged() {
    return Service<SceneLoader>().onSceneChanged;
}

}  // namespace ll
