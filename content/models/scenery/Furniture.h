#pragma once

#include "content/kit/Model.h"

/// Furniture stands on y = 0, centred on x = 0, with its front along +Z. What goes against a wall has its back at z =
/// 0.
namespace ll::models {

inline constexpr float kTableHeight = 0.76f;
inline constexpr float kWorktopHeight = 0.9f;
inline constexpr float kMattressHeight = 0.52f;

kit::Model Table(const Vec2& top);
kit::Model Chair(const Color& paint);
/// Its head is at the wall.
kit::Model Bed(const Color& blanket);
kit::Model Sofa(float width, const Color& cloth);
kit::Model Bookcase(std::uint32_t seed);
/// A kitchen counter's top, 1.8 m long, with a sink in its left half; the body under it is the house's to fit.
kit::Model Worktop();
/// With a pipe up to the ceiling.
kit::Model Stove(float ceiling);
kit::Model Television();
kit::Model Rug(const Vec2& size, const Color& field, const Color& border);
/// A landscape in a frame, centred on the origin.
kit::Model Picture(const Vec2& size, std::uint32_t seed);
/// A plank with jars, at y = 0.
kit::Model WallShelf(std::uint32_t seed);
/// Stacks of plates and bowls along a cupboard's shelf, 0.9 m of it, standing on the origin's level.
kit::Model Crockery(std::uint32_t seed);
/// Either side of a window that is centred on the origin.
kit::Model Curtains(const Vec2& window, const Color& cloth);
/// A plate, a mug and a bottle.
kit::Model LastMeal();
/// Papers and tins about the floor.
kit::Model Litter(float radius, std::uint32_t seed);

/// A box that is open towards +Z: the body of a chest of drawers, a cupboard or a fridge.
std::vector<Bounds> CarcassBlocks(const Vec3& size);
/// Centred on x = 0, with its front at z = 0 and a few odds and ends inside.
kit::Model Drawer(const Vec3& size, const Color& paint, std::uint32_t seed);
/// Hinged at x = 0 and reaching along -X.
kit::Model CupboardDoor(const Vec2& size, const Color& paint);
/// The blades, which hang below the origin.
kit::Model FanBlades();

}  // namespace ll::models
