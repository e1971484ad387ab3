/*
 * Answers the robot's questions about the scene: where the walker and the van are, what the eye
 * meets, and which enemy is near. Sight tests go through Look; FirstInLine reports what the ray
 * met, while SightOf tries several spots on a target until one shows. Pursuer and Threat share
 * NearestHunter and differ in the range and the test they hand it. The singletons are looked up at
 * each call and mostly dereferenced unchecked, so the road scene must be up first.
 */
#include "tests/playtest/robot/Senses.h"

#include "content/models/CarBody.h"
#include "game/player/ObjectForUse.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerUsable.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/items/PickableObject.h"
#include "game/road/Tags.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/enemies/EnemyController.h"
#include "game/road/props/OpenShelf.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/Physics.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll::senses {

namespace {

// The ray ends at the point, so nothing behind it counts. Triggers do count, and the player's own
// layer does not.
std::optional<RaycastHit> Look(const Point& eye, const Point& point, const Object* past = nullptr) {
    const LayerMask mask = layers::Seen().Without(Layer::Named(layers::kPlayer));
    return Physics::Raycast(eye, point - eye, Distance(eye, point), {mask, Triggers::Hit, past});
}

bool IsShutCupboard(const Object& object) {
    const OpenShelf* door = object.Get<OpenShelf>();
    return door && !door->isOpened;
}

// An enemy reeling from a hit still counts, or it would drop out as a threat in the middle of a
// fight.
bool IsHunting(const EnemyController& enemy) {
    const EnemyState state = enemy.CurrentState();
    return state == EnemyState::Chase || state == EnemyState::Attack || state == EnemyState::TakeDamage;
}

// The range shrinks to the best distance so far: from 120, an enemy at 80 lowers it to 80, one at
// 90 is then passed over and one at 30 wins. The counts test comes last because the one from
// Threat may cast a ray.
EnemyController* NearestHunter(float range, bool (*counts)(const Object&)) {
    EnemyController* nearest = nullptr;
    for (const WayPiece* piece : WaySpawnManager::Instance->ActualPieces()) {
        for (const Object* child : piece->Owner().Children()) {
            EnemyController* enemy = child->HasTag(tags::kEnemy) ? child->Get<EnemyController>() : nullptr;
            if (!enemy || !IsHunting(*enemy) || Distance(child->Position(), Feet()) > range || !counts(*child))
                continue;
            range = Distance(child->Position(), Feet());
            nearest = enemy;
        }
    }
    return nearest;
}

}  // namespace

const FirstPersonCharacter& Body() {
    return *PlayerStats::Instance->controller;
}

Point Feet() {
    return Body().Owner().Position();
}

const Object& Eye() {
    return *Body().eye;
}

bool IsDead() {
    return PlayerStats::Instance && PlayerStats::Instance->PlayerHealth() <= 0;
}

VEXO_CarController& Van() {
    return *ControllerChanger::Instance->car;
}

bool IsStranded() {
    return IsPlayerInCar() && CarManagement::Instance->GetRemainingFuel() <= 0;
}

const OpenCarDoor& VanDoor() {
    return *Van().Owner().GetInChildren<OpenCarDoor>();
}

// Works in the van's own space, so its heading does not matter. The side door's hinge gives the
// width: with that at 1.0, a point counts up to 0.85 from the middle, and the body's bounds limit
// height and length.
bool IsInsideVan(const Point& point) {
    constexpr float kWallThickness = 0.15f;
    const float halfWidth = models::GetCamperFittings().sideDoor.hinge.x - kWallThickness;
    const Vec3 local = Van().Owner().InverseTransformPoint(point);
    return std::abs(local.x) < halfWidth && models::CamperBody().bounds.Contains(local);
}

Point MiddleOf(const Object& object) {
    const Collider* collider = object.Get<Collider>();
    return collider ? object.TransformPoint(collider->LocalBounds().Center()) : object.Position();
}

const Object* FirstInLine(const Point& eye, const Point& point) {
    const auto hit = Look(eye, point);
    return hit ? &hit->collider->Owner() : nullptr;
}

std::optional<Point> SightOf(const Object& target, const Point& eye, float reach) {
    // The middle first, then towards each side: in shares of the way to the collider's faces.
    static const Vec3 kSpots[]{{}, {0, 0.6f, 0}, {0.6f, 0, 0}, {-0.6f, 0, 0}, {0, 0, 0.6f}, {0, 0, -0.6f}};
    const Bounds bounds = target.Require<Collider>().LocalBounds();
    // Spares up to twelve rays for a target that is out of reach even at the corners of its
    // bounds.
    if (Distance(eye, MiddleOf(target)) > reach + Length(bounds.Extents())) return std::nullopt;
    for (const Vec3& spot : kSpots) {
        const Point point = target.TransformPoint(bounds.Center() + spot * bounds.Extents());
        auto hit = Look(eye, point);
        // One shut cupboard door is looked past; whatever else stands behind it still blocks the
        // view.
        if (hit && &hit->collider->Owner() != &target && IsShutCupboard(hit->collider->Owner())) {
            hit = Look(eye, point, &hit->collider->Owner());
        }
        if (hit && &hit->collider->Owner() == &target && hit->distance <= reach) return point;
    }
    return std::nullopt;
}

bool IsPointedAt(const Object& object) {
    const ObjectForInteract* item = PlayerInteract::Instance->PointedObject();
    const ObjectForUse* usable = PlayerInteract::Instance->Owner().Require<PlayerUsable>().UsableObject();
    return (item && &item->Owner() == &object) || (usable && &usable->Owner() == &object);
}

const InventoryItem* SlotOf(const ObjectData* kind) {
    for (const InventoryItem* slot : InventoryPanel::Instance->Slots()) {
        if (slot->GetObjectData() == kind) return slot;
    }
    return nullptr;
}

EnemyController* Pursuer() {
    constexpr float kSoonHere = 120;  // m
    return NearestHunter(kSoonHere, [](const Object& /*body*/) { return true; });
}

// Within 2 m an enemy counts even out of sight. Further off, up to 16 m, the ray from the eye must
// meet the enemy's own object first.
EnemyController* Threat() {
    constexpr float kArmsLength = 2;
    constexpr float kSureShot = 16;
    return NearestHunter(kSureShot, [](const Object& body) {
        return Distance(body.Position(), Feet()) < kArmsLength ||
               FirstInLine(Eye().Position(), MiddleOf(body)) == &body;
    });
}

}  // namespace ll::senses
