#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Template.h"

namespace ll {

/// A scene under construction. Its roots stay dormant until the builder returns, then wake in the order they were
/// added.
class SceneBuilder {
public:
    Object& Add(std::string name, const Point& position = {}, const Quat& rotation = {});

    /// Like Template::Instantiate, which inside a scene's builder also gives a dormant root.
    template <class T>
    T& Add(const Template<T>& recipe, const Point& position = {}, const Quat& rotation = {}) {
        return recipe.Instantiate(position, rotation);
    }
};

struct SceneDefinition {
    std::string name;
    std::function<void(SceneBuilder&)> build;
    /// The slow part of loading: making the shared meshes, clips and tiles. An asynchronous load runs one a frame.
    std::vector<std::function<void()>> preparations = {};
};

struct LoadOperation {
    /// Reaches kReady when the scene is prepared, and 1 once it has replaced the old one.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool isDone = false;
};

/// One scene is loaded at a time. A load destroys every root that is not kept across scenes.
namespace Scenes {

/// Scenes take their indices in the order they are registered.
void Register(SceneDefinition scene);
std::vector<std::string> Names();
/// "scenes/" and the name.
std::string PathOf(int index);
/// By name or by path; -1 when there is no such scene.
int IndexOf(std::string_view nameOrPath);

/// -1 before the first load.
int CurrentIndex();
std::string CurrentName();

/// Inside a frame the change happens at the frame's end, otherwise at once. An unknown scene logs an error.
void Load(int index);
void Load(std::string_view nameOrPath);
/// Spreads the work over frames. While one load is under way, another request joins it.
std::shared_ptr<const LoadOperation> LoadAsync(int index);

/// Raised after the new scene's objects are created and enabled, before they start.
Event<>& OnSceneChanged();

}  // namespace Scenes

}  // namespace ll
