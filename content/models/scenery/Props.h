#pragma once

#include "content/kit/Model.h"

/// What people left by the road. Everything stands on y = 0 and faces +Z.
namespace ll::models {

kit::Model Barrel(const Color& paint);
kit::Model Crate(float size = 0.9f);
kit::Model Pallet();
/// Lies flat.
kit::Model Tyre();
kit::Model TyreStack(int count);
kit::Model TrafficCone();
/// A striped trestle, 2 m along X.
kit::Model Sawhorse();
/// 3 m along X.
kit::Model ConcreteBarrier();
/// A wall along X, three bags high.
kit::Model Sandbags(int bagsLong);
kit::Model TankTrap();
kit::Model Mailbox(const Color& paint);
kit::Model Suitcase(const Color& color);
kit::Model FuelPump(const Color& paint);
/// Its arm reaches along +Z.
kit::Model LampPost();

kit::Model HayBale();
kit::Model LogPile(float length);
kit::Model Scarecrow();
kit::Model Beehive();
kit::Model Well();
kit::Model Gravestone(std::uint32_t seed);
/// A mound with a cross of two planks at its -Z end.
kit::Model FreshGrave();

kit::Model Bench();
kit::Model PicnicTable();
/// Its top is kWorkbenchHeight up and 2.2 by 0.8 m.
kit::Model Workbench();
inline constexpr float kWorkbenchHeight = 0.9f;
kit::Model Tent(const Color& cloth);
/// Stones and charred wood.
kit::Model Campfire();
/// Along X.
kit::Model WashingLine(float length);
/// Little flags on a string between two points.
kit::Model Bunting(const Vec3& from, const Vec3& to);

}  // namespace ll::models
