#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace ll {

/// One of 32 groups of objects that rays, collisions and cameras can tell apart.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0;

    /// A name not seen before takes the next free layer.
    static Layer Named(std::string_view name);
    /// Only a layer that has been named before.
    static std::optional<Layer> Find(std::string_view name);
    bool operator==(const Layer&) const = default;
};

inline constexpr Layer kDefaultLayer{0};        ///< "Default"
inline constexpr Layer kIgnoreRaycastLayer{2};  ///< "Ignore Raycast"

/// A set of layers; empty at first.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1u) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace ll
