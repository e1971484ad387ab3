/*
 * Keeps the table of layer names, in which a name's position is the layer's index. Naming a layer
 * looks the name up first and claims the lowest unclaimed entry only when the search fails.
 */
#include "platform/core/Layer.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"

namespace ll {

namespace {

// Shared by all worlds, so that a Layer kept in a static stays true.
std::array<std::string, Layer::kCount>& Names() {
    static std::array<std::string, Layer::kCount> names{"Default", "", "Ignore Raycast"};
    return names;
}

std::optional<Layer> LayerWith(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) return std::nullopt;
    // "Ignore Raycast" is the third entry and so gives index 2, the same as kIgnoreRaycastLayer.
    return Layer{static_cast<int>(found - Names().begin())};
}

}  // namespace

std::optional<Layer> Layer::Find(std::string_view name) {
    return name.empty() ? std::nullopt : LayerWith(name);
}

Layer Layer::Named(std::string_view name) {
    if (name.empty()) return kDefaultLayer;
    if (const auto known = Find(name)) return *known;
    const auto unused = LayerWith("");
    if (!unused) {
        Log::Error("No layer is left for \"{}\".", name);
        return kDefaultLayer;
    }
    Names()[unused->index] = name;
    return *unused;
}

// Unknown names claim layers here too. Once the table is full, such a name puts the default layer
// into the mask.
LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layer::Named(name));
    return mask;
}

}  // namespace ll
