#pragma once

#include <optional>

#include "platform/core/Scenes.h"

namespace ll {

/// The state behind ll::Scenes.
class SceneLoader {
public:
    void Load(int index);
    std::shared_ptr<const LoadOperation> LoadAsync(int index);
    /// At the frame's end: does a load that was asked for, or the next piece of an asynchronous one. True if the scene
    /// changed.
    bool Update();

    std::vector<SceneDefinition> scenes;
    int currentIndex = -1;
    Event<> onSceneChanged;

private:
    struct AsyncLoad {
        int index;
        std::shared_ptr<LoadOperation> operation;
        std::size_t prepared = 0;
    };

    bool CheckIndex(int index) const;
    bool ContinueAsyncLoad();
    void PrepareAndSwitch(int index);
    void Switch(int index);

    std::optional<int> requested;
    std::optional<AsyncLoad> asyncLoad;
};

}  // namespace ll
