#pragma once

#include <string_view>

#include "content/kit/Model.h"

/// Buildings that are seen only from outside. They stand on y = 0 with their fronts along +Z.
namespace ll::models {

/// 11 by 16 m.
kit::Model Barn(const Color& paint);
/// A boarded-up home, 8 by 6 m.
kit::Model Cottage(const Color& paint, const Color& roof);
/// 4 by 3 m.
kit::Model Shed(const Color& paint);
kit::Model Outhouse();
/// 7 by 15 m, with a spire of 15 m.
kit::Model Chapel();
kit::Model ShippingContainer(const Color& paint);

struct ShopStyle {
    std::string_view name;
    Color walls;
    Color trim;
    float width = 9;
    int storeys = 2;
    /// With a neighbour close on either hand, so that its side windows would look only at a wall.
    bool hemmedIn = false;
};
/// 9 m deep, with its front at z = 0 and an awning before it.
kit::Model Shop(const ShopStyle& style);
/// Where the shop's walls and roof close round, above the ground.
Bounds ShopBody(const ShopStyle& style);

/// A tin roof on four posts, higher at the front.
kit::Model Shelter(const Vec2& plan, float height, const Color& roof);
/// Its counter is kCounterHeight up and runs from z = 0.5 to 1.3; the keeper stands at the origin.
kit::Model MarketStall(const Color& awning, std::uint32_t seed);
inline constexpr float kCounterHeight = 0.95f;
/// Striped cloth that falls from the origin towards +Z, with a pointed fringe.
kit::Model Awning(float width, float depth, float drop, const Color& stripe);
/// The roof of a filling station, 14 by 9 m, on two columns.
kit::Model PumpCanopy();

}  // namespace ll::models
