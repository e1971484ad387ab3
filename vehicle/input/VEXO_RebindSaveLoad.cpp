/*
 * Moves the player's binding overrides between the input actions and the store as one string. Both
 * directions do nothing when the settings or their action asset are absent, so a failed Save
 * leaves the earlier text in place.
 */
#include "vehicle/input/VEXO_RebindSaveLoad.h"

#include "platform/core/Log.h"
#include "platform/input/InputActionAsset.h"
#include "platform/storage/Store.h"
#include "vehicle/core/VEXO_InputActions.h"

namespace ll {
namespace {

constexpr const char* kStoreKey = "rebinds";

InputActionAsset* Actions() {
    const VEXO_InputActions* settings = VEXO_InputActions::Instance();
    return settings ? settings->inputActions.get() : nullptr;
}

}  // namespace

void VEXO_RebindSaveLoad::Save() {
    if (const InputActionAsset* actions = Actions()) Store::SetString(kStoreKey, actions->SaveBindingOverrides());
}

void VEXO_RebindSaveLoad::Load() {
    const std::string stored = Store::GetString(kStoreKey);
    // The actions are looked up only when there is text to apply.
    InputActionAsset* actions = stored.empty() ? nullptr : Actions();
    if (actions && !actions->LoadBindingOverrides(stored)) {
        Log::Warning("The saved input bindings are unreadable and were not applied.");
    }
}

}  // namespace ll
