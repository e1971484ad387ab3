#pragma once

#include "content/models/CarBody.h"

namespace ll {
class BoxCollider;
class RadioController;
}  // namespace ll

namespace ll::player {

/// What the game adds to the camper. All that the story unlocks is still switched off.
struct VanFittings {
    Object& van;
    Object& sitPoint;   ///< behind the seats: where the driver is parked, and gets up when the way out is barred
    Object& exitPoint;  ///< outside the driver's door, where the driver gets out
    BoxCollider& seat;
    Object& filler;
    Object& radioTrigger;
    RadioController& radio;
};

/// Turns a camper into the player's van.
VanFittings FitOutVan(Object& van);

/// A child of `parent` with a trigger box, for a spot on the van that the use ray finds.
BoxCollider& AddUseSpot(Object& parent, std::string name, const models::BodyBox& box);

}  // namespace ll::player
