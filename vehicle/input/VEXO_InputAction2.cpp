/*
 * Connects the actions of the embedded default input asset to receiver objects, and looks up its
 * actions, bindings and control schemes. A map view first collects pairs of action and receiver
 * method through Bind. Adding a receiver then subscribes it to those pairs, so a pair bound later
 * does not reach receivers already added. One method serves the started, performed and canceled
 * events of its action.
 */
#include "vehicle/input/VEXO_InputAction2.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace ll {

namespace embedded {
std::string_view VehicleInputActions();
}

namespace {

template <class T>
T& Found(T* thing, std::string_view name) {
    if (!thing) throw std::runtime_error(fmt::format("The default input actions have no \"{}\"", name));
    return *thing;
}

constexpr Event<const InputAction&> InputAction::*kNotifications[] = {&InputAction::started, &InputAction::performed,
                                                                      &InputAction::canceled};

}  // namespace

template <class Receiver>
VEXO_InputAction2::MapView<Receiver>::MapView(const InputActionAsset& asset, std::string_view mapName)
    : map(Found(asset.FindActionMap(mapName), mapName)) {}

template <class Receiver>
InputAction& VEXO_InputAction2::MapView<Receiver>::Bind(std::string_view actionName, Callback callback) {
    // The reference is to the action itself, not to the list entry, so it stays good when the list
    // grows.
    return *callbacks.emplace_back(&Found(map->FindAction(actionName), actionName), callback).first;
}

template <class Receiver>
void VEXO_InputAction2::MapView<Receiver>::AddCallbacks(Receiver* instance) {
    // A second subscription would call the receiver twice for each event.
    if (!instance || std::ranges::count(receivers, instance, &Ref<Receiver>::Get) > 0) return;
    receivers.emplace_back(instance);
    // The events know listeners by their Tracked owner, so a receiver must be Tracked as well as
    // implement the interface; otherwise the cast throws std::bad_cast.
    const Tracked& owner = dynamic_cast<Tracked&>(*instance);
    for (const auto& [action, callback] : callbacks) {
        const auto call = [instance, method = callback](Context context) { (instance->*method)(context); };
        for (const auto notification : kNotifications) (action->*notification).Add(&owner, call);
    }
}

template <class Receiver>
void VEXO_InputAction2::MapView<Receiver>::RemoveCallbacks(Receiver* instance) {
    if (!instance || std::erase_if(receivers, [instance](Receiver* each) { return each == instance; }) == 0) return;
    const Tracked& owner = dynamic_cast<Tracked&>(*instance);
    for (const auto& [action, callback] : callbacks) {
        for (const auto notification : kNotifications) (action->*notification).RemoveAll(&owner);
    }
}

template <class Receiver>
void VEXO_InputAction2::MapView<Receiver>::SetCallbacks(Receiver* instance) {
    // Goes through a copy, because RemoveCallbacks erases from the list itself.
    for (Receiver* receiver : std::vector(receivers)) RemoveCallbacks(receiver);
    // Drops entries that give null, which RemoveCallbacks passes over. A null instance then leaves
    // the map without receivers.
    receivers.clear();
    AddCallbacks(instance);
}

// The member templates are defined in this source, so a further receiver interface needs its own
// line here to link.
template class VEXO_InputAction2::MapView<VEXO_InputAction2::IVehicleActions>;
template class VEXO_InputAction2::MapView<VEXO_InputAction2::ICameraActions>;
template class VEXO_InputAction2::MapView<VEXO_InputAction2::IOptionalActions>;

std::string_view VEXO_InputAction2::DefaultJson() {
    return embedded::VehicleInputActions();
}

InputAction* VEXO_InputAction2::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    InputAction* action = asset.FindAction(actionNameOrId);
    return throwIfNotFound ? &Found(action, actionNameOrId) : action;
}

std::vector<InputBinding> VEXO_InputAction2::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const InputAction* action : *this) {
        bindings.insert(bindings.end(), action->Bindings().begin(), action->Bindings().end());
    }
    return bindings;
}

// The index counts within the returned action's own bindings, not within the list from Bindings().
std::pair<InputAction*, int> VEXO_InputAction2::FindBinding(std::string_view bindingId) const {
    for (InputAction* action : *this) {
        if (const int index = action->FindBinding(bindingId); index >= 0) return {action, index};
    }
    return {nullptr, -1};
}

const ControlScheme& VEXO_InputAction2::Scheme(std::string_view name) const {
    return asset.ControlSchemes().at(asset.FindControlSchemeIndex(name));
}

}  // namespace ll
