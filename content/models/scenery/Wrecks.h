#pragma once

#include "content/kit/Model.h"

/// Vehicles that will not move again, with their noses along +Z.
namespace ll::models {

/// A saloon, an estate or a pickup, by the seed, which also picks the paint and what is missing.
kit::Model CarWreck(std::uint32_t seed);
kit::Model BusWreck();
kit::Model TankerWreck();
kit::Model ArmyTruck();
kit::Model Tractor();
kit::Model Caravan(const Color& stripe);
kit::Model RowingBoat(const Color& paint);

/// The two halves of an airliner, and a wing that reaches along +X.
kit::Model PlaneNose();
kit::Model PlaneTail();
kit::Model PlaneWing();

}  // namespace ll::models
