/*
 * Reads an input-action asset from JSON into maps, actions and control schemes, and passes calls
 * on the whole asset down to them. The maps own their actions; the asset also keeps a flat list of
 * pointers to them in file order, which Update, Resolve and the overrides walk. A new mask, a new
 * device list and loaded overrides all end in Resolve, which rebuilds the bindings of every action
 * and then raises OnBoundControlsChanged once.
 */
#include "platform/input/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/input/detail/ActionSystem.h"
#include "platform/input/detail/Device.h"

namespace ll {
namespace {

using Json = nlohmann::json;

constexpr int kFormatVersion = 1;

// The id, the path and the action must be present: `at` throws without them, which makes the whole
// asset unreadable. The other members have defaults.
InputBinding ReadBinding(const Json& binding) {
    return {.name = binding.value("name", ""),
            .id = binding.at("id"),
            .path = binding.at("path"),
            .interactions = binding.value("interactions", ""),
            .processors = binding.value("processors", ""),
            .groups = binding.value("groups", ""),
            .action = binding.at("action"),
            .isComposite = binding.value("isComposite", false),
            .isPartOfComposite = binding.value("isPartOfComposite", false)};
}

// Any type other than "Button" is read as Value.
InputAction::Definition ReadAction(const Json& action, const Json& mapBindings) {
    InputAction::Definition definition{
        .name = action.at("name"),
        .id = action.value("id", ""),
        .type = action.at("type") == "Button" ? InputAction::Type::Button : InputAction::Type::Value,
        .expectedControlType = action.value("expectedControlType", ""),
        .processors = action.value("processors", ""),
        .interactions = action.value("interactions", ""),
        .initialStateCheck = action.value("initialStateCheck", false)};
    // The file keeps one list of bindings for the whole map, and each names its action. Picking
    // them out in file order keeps the parts of a composite directly behind their head, as
    // InputBinding requires.
    for (const Json& binding : mapBindings) {
        if (binding.at("action") == definition.name) definition.bindings.push_back(ReadBinding(binding));
    }
    return definition;
}

ControlScheme ReadScheme(const Json& scheme) {
    ControlScheme result{.name = scheme.at("name"), .bindingGroup = scheme.at("bindingGroup")};
    for (const Json& device : scheme.at("devices")) {
        result.devices.push_back({device.at("devicePath"), device.at("isOptional"), device.at("isOR")});
    }
    return result;
}

// No override becomes a JSON null, which ReadOverride turns back into none. An empty string stays
// distinct from it, because an empty path unbinds.
Json WriteOverride(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// A missing member counts as null. A value that is neither null nor a string throws, and
// ReadOverrides then rejects the whole text.
std::optional<std::string> ReadOverride(const Json& entry, const char* member) {
    if (!entry.contains(member) || entry[member].is_null()) return std::nullopt;
    return entry[member].get<std::string>();
}

/// Such an override would leave its action dead without a word. An empty path is different: it unbinds on purpose.
bool NamesUnknownControl(const InputBinding& binding) {
    // ReadOverrides leaves `path` itself empty, so an entry that overrides only interactions or
    // processors passes this test.
    const std::string& path = binding.EffectivePath();
    return !path.empty() && !ControlPath::Parse(path).FindLayout();
}

/// Of each binding only the id and the overrides are set. None when the text is unreadable.
std::optional<std::vector<InputBinding>> ReadOverrides(std::string_view text) try {
    const Json root = Json::parse(text);
    std::vector<InputBinding> overrides;
    // get_ref throws unless "bindings" is an array. A plain loop would accept a null as an empty
    // list, and loading that would clear every override.
    for (const Json& entry : root.at("bindings").get_ref<const Json::array_t&>()) {
        overrides.push_back({.id = entry.at("id"),
                             .overridePath = ReadOverride(entry, "path"),
                             .overrideInteractions = ReadOverride(entry, "interactions"),
                             .overrideProcessors = ReadOverride(entry, "processors")});
    }
    return overrides;
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace

InputActionMap::InputActionMap(InputActionAsset& ownerAsset, std::string mapName)
    : asset(ownerAsset), name(std::move(mapName)) {}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : actions) {
        // Names and ids are compared in one pass, so the first action that matches by either is
        // taken.
        if (action->Name() == nameOrId || action->Id() == nameOrId) return action.get();
    }
    return nullptr;
}

// One enabled action is enough; a map without actions is never enabled.
bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    std::ranges::for_each(actions, &InputAction::Disable);
}

// The handler covers the whole body and turns JSON errors into std::runtime_error. The version
// error is one already and passes through it unchanged.
InputActionAsset::InputActionAsset(std::string_view json) try {
    const Json root = Json::parse(json);
    if (root.at("version") != kFormatVersion) throw std::runtime_error("Unknown version of an input-action asset");
    name = root.at("name");
    for (const Json& entry : root.at("maps")) {
        // The map comes before its actions, since each keeps a reference to it and resolves its
        // bindings through it while being constructed. The unique_ptr keeps that reference valid
        // when `maps` grows.
        InputActionMap& map = *maps.emplace_back(std::make_unique<InputActionMap>(*this, entry.at("name")));
        for (const Json& action : entry.at("actions")) {
            map.actions.push_back(std::make_unique<InputAction>(map, ReadAction(action, entry.at("bindings"))));
            actions.push_back(map.actions.back().get());
        }
    }
    for (const Json& scheme : root.at("controlSchemes")) controlSchemes.push_back(ReadScheme(scheme));
    // Registration comes last, so an asset that fails to load partway is never handed to the
    // ActionSystem.
    Service<ActionSystem>().Add(*this);
} catch (const Json::exception& error) {
    throw std::runtime_error(std::string("Unreadable input-action asset: ") + error.what());
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    const auto found = std::ranges::find(maps, mapName, &InputActionMap::Name);
    return found == maps.end() ? nullptr : found->get();
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) const {
    // The whole name comes first: an action's own may hold a slash.
    for (const auto& map : maps) {
        if (InputAction* action = map->FindAction(nameOrId)) return action;
    }
    // Only the first slash divides: "Menu/Back" has it at index 4, so the map "Menu" is searched
    // for "Back". Without a slash the map is null and no part is cut out.
    const std::size_t slash = nameOrId.find('/');
    const InputActionMap* map = slash == nameOrId.npos ? nullptr : FindActionMap(nameOrId.substr(0, slash));
    return map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr;
}

// Gives -1 when no scheme has this name.
int InputActionAsset::FindControlSchemeIndex(std::string_view schemeName) const {
    const auto found = std::ranges::find(controlSchemes, schemeName, &ControlScheme::name);
    return found == controlSchemes.end() ? -1 : static_cast<int>(found - controlSchemes.begin());
}

// True as soon as a single action in one of the maps is enabled.
bool InputActionAsset::IsEnabled() const {
    return std::ranges::any_of(maps, &InputActionMap::IsEnabled);
}

void InputActionAsset::Enable() {
    std::ranges::for_each(maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() {
    std::ranges::for_each(maps, &InputActionMap::Disable);
}

void InputActionAsset::SetBindingMask(std::string group) {
    // The mask is stored before Resolve, which hands this asset to the new bindings of each
    // action.
    bindingMask = std::move(group);
    Resolve();
}

void InputActionAsset::SetDevices(std::optional<std::vector<DeviceId>> allowed) {
    devices = std::move(allowed);
    Resolve();
}

// Only bindings with an override are written. Without any, the list is empty, and loading it back
// clears all overrides. The action's name is not read again, since loading finds a binding by its
// id.
std::string InputActionAsset::SaveBindingOverrides() const {
    Json entries = Json::array();
    for (const InputAction* action : actions) {
        for (const InputBinding& binding : action->Bindings()) {
            if (!binding.HasOverride()) continue;
            entries.push_back({{"action", action->Name()},
                               {"id", binding.id},
                               {"path", WriteOverride(binding.overridePath)},
                               {"interactions", WriteOverride(binding.overrideInteractions)},
                               {"processors", WriteOverride(binding.overrideProcessors)}});
        }
    }
    return Json{{"bindings", entries}}.dump();
}

bool InputActionAsset::LoadBindingOverrides(std::string_view json) {
    const auto overrides = ReadOverrides(json);
    // Everything is checked before the first binding changes, so a result of false leaves the
    // present overrides as they were.
    if (!overrides || std::ranges::any_of(*overrides, NamesUnknownControl)) return false;
    for (InputAction* action : actions) {
        for (InputBinding& binding : action->definition.bindings) {
            // The text is the complete set: a binding it does not mention loses its override. An
            // id that no binding has is ignored, and of two entries with the same id the first
            // counts.
            binding.ClearOverride();
            const auto stored = std::ranges::find(*overrides, binding.id, &InputBinding::id);
            if (stored == overrides->end()) continue;
            binding.overridePath = stored->overridePath;
            binding.overrideInteractions = stored->overrideInteractions;
            binding.overrideProcessors = stored->overrideProcessors;
        }
    }
    // One Resolve after the loop rebuilds each action once and raises a single event, however many
    // overrides were loaded.
    Resolve();
    return true;
}

void InputActionAsset::Resolve() {
    // All actions are rebuilt before the event, so a handler does not meet a mixture of old and
    // new bindings.
    std::ranges::for_each(actions, &InputAction::Resolve);
    OnBoundControlsChanged.Raise(*this);
}

void InputActionAsset::Update() {
    // A handler may destroy this asset.
    const Ref<InputActionAsset> self(this);
    // `self` is tested before `actions.size()` on each round, because after the asset is destroyed
    // its list must not be touched.
    for (std::size_t i = 0; self && i < actions.size(); ++i) actions[i]->Update();
}

}  // namespace ll
