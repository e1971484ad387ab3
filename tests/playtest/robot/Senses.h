#pragma once

#include <optional>

#include "platform/core/Object.h"

namespace ll {
class EnemyController;
class FirstPersonCharacter;
class InventoryItem;
class OpenCarDoor;
class VEXO_CarController;
struct ObjectData;
}  // namespace ll

/// What the robot reads from the game scene. Nothing here changes it.
namespace ll::senses {

const FirstPersonCharacter& Body();
Point Feet();
const Object& Eye();
bool IsDead();

VEXO_CarController& Van();
/// The player sits in the van, and its tank is empty.
bool IsStranded();
const OpenCarDoor& VanDoor();
/// Between the van's walls, not on them.
bool IsInsideVan(const Point& point);

/// The middle of the object's collider, or else its origin.
Point MiddleOf(const Object& object);
/// What a look from `eye` at `point` meets on the way there; null for nothing.
const Object* FirstInLine(const Point& eye, const Point& point);
/// A point of the target that can be seen from `eye` within `reach`, at worst through a shut cupboard door.
std::optional<Point> SightOf(const Object& target, const Point& eye, float reach);
/// The object is outlined, and offered on the take button or the use button.
bool IsPointedAt(const Object& object);

/// The first slot that holds this kind, or for null the first empty one.
const InventoryItem* SlotOf(const ObjectData* kind);

/// An enemy on the road that is after the walker and will soon be here.
EnemyController* Pursuer();
/// The nearest enemy that is after the walker and can be hit from here.
EnemyController* Threat();

}  // namespace ll::senses
