/*
 * Drives the action assets and the running rebinds from one task, which the constructor schedules
 * in Phase::UpdateActions. Each run drops dead entries, resolves the assets again if the devices
 * have changed, then updates assets and rebinds.
 */
#include "platform/input/detail/ActionSystem.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/RebindOperation.h"
#include "platform/input/detail/InputState.h"

namespace ll {
namespace {

/// A handler may add to the list or destroy its members; newcomers wait for the next frame.
template <class T>
void ForEachLiving(std::vector<Ref<T>>& list, auto visit) {
    // The count is taken beforehand to leave newcomers out, and access goes by index because an
    // addition may reallocate the list.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (T* member = list[i]) visit(*member);
    }
}

}  // namespace

ActionSystem::ActionSystem() : devicesVersion(Service<InputState>().devicesVersion) {
    World::Current().Schedule(Phase::UpdateActions, [this] { Update(); });
}

void ActionSystem::Add(InputActionAsset& asset) {
    assets.emplace_back(asset);
}

void ActionSystem::Add(RebindOperation& rebind) {
    rebinds.emplace_back(rebind);
}

void ActionSystem::Update() {
    std::erase_if(assets, [](const Ref<InputActionAsset>& asset) { return !asset; });
    std::erase_if(rebinds, [](const Ref<RebindOperation>& rebind) { return !rebind || !rebind->IsRunning(); });

    const int version = Service<InputState>().devicesVersion;
    // Resolving comes before the updates, so that they already work with the present devices.
    if (std::exchange(devicesVersion, version) != version) {
        ForEachLiving(assets, [](InputActionAsset& asset) { asset.Resolve(); });
    }
    ForEachLiving(assets, [](InputActionAsset& asset) { asset.Update(); });
    ForEachLiving(rebinds, [](RebindOperation& rebind) { rebind.Update(); });
}

}  // namespace ll
