#pragma once

#include "content/kit/Model.h"

/// Scenery stands on y = 0, reaches a little below it where the ground may slope, and faces +Z. Each seed gives
/// another specimen.
namespace ll::models {

/// About 10 m.
kit::Model Pine(std::uint32_t seed);
/// The pine for far hillsides, in a fifth of the faces.
kit::Model FarPine(std::uint32_t seed);
/// Two tiers instead of three, for a pine a few pixels tall.
kit::Model FarthestPine(std::uint32_t seed);
/// A broad crown, about 7 m.
kit::Model Oak(std::uint32_t seed, const Color& leaves);
kit::Model FarOak(std::uint32_t seed, const Color& leaves);
kit::Model Birch(std::uint32_t seed);
kit::Model Poplar(std::uint32_t seed);
kit::Model AppleTree(std::uint32_t seed);
kit::Model DeadTree(std::uint32_t seed);
kit::Model Cactus(std::uint32_t seed);

kit::Model Bush(std::uint32_t seed, const Color& leaves);
kit::Model GrassTuft(std::uint32_t seed, const Color& color);
kit::Model Flowers(std::uint32_t seed, const Color& petals);
kit::Model Reeds(std::uint32_t seed);
kit::Model Sunflower(std::uint32_t seed);
kit::Model Stump(std::uint32_t seed);
/// Lies along X.
kit::Model TreeLog(float length, float radius);

kit::Model Pebble(std::uint32_t seed, const Color& color);
/// About 2 m across.
kit::Model Boulder(std::uint32_t seed, const Color& color);
/// A steep stack of layered rock.
kit::Model Crag(const Vec3& size, std::uint32_t seed, const Color& color);

}  // namespace ll::models
