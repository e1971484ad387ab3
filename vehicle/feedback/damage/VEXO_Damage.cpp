/*
 * Turns collisions into lasting damage to a car's meshes, wheels, parts and lamps. At start it
 * gathers these pieces and copies their undamaged state, without which a hit damages nothing. A
 * collision is scaled to a strength of at most 10 and passed to the pieces near the contact,
 * weaker with distance. Mesh and wheel changes go into damaged lists kept beside the originals,
 * while parts and lamps are told of the hit directly. Those lists run index by index with the
 * pieces they describe, so their order must not change.
 */
#include "vehicle/feedback/damage/VEXO_Damage.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/feedback/damage/VEXO_DamageData.h"
#include "vehicle/feedback/damage/VEXO_DetachablePart.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll {
namespace {

constexpr float kImpulseUnit = 7500;  ///< N s
constexpr float kHardestHit = 10;
constexpr float kDentPerUnit = 1.0f / 10;  ///< m
constexpr float kWheelPushPerUnit = 1.0f / 30;

bool IsPresent(const Component* component) {
    return component && component->Owner().IsActiveSelf();
}

/// All of a hit at the contact, and still half at the edge of its reach.
float Falloff(float distance, float reach) {
    // Strength is 1 at the contact, 0.875 at half the reach and 0.5 from the edge on. Testing
    // distance < reach first also keeps a reach of 0 from dividing by zero.
    return 1 - 0.5f * (distance < reach ? Square(distance / reach) : 1);
}

bool IsPartOfWheel(const Object& object, VEXO_CarController& car) {
    return std::ranges::any_of(car.AllWheelColliders(), [&](const VEXO_WheelCollider* wheel) {
        return wheel && wheel->wheelModel && object.IsWithin(*wheel->wheelModel);
    });
}

}  // namespace

void DamageData::Initialize(const VEXO_Damage& damage) {
    *this = {damage.originalMeshData, damage.damagedMeshData, damage.originalWheelData, damage.damagedWheelData};
    // A missing lamp is recorded as unbroken and not skipped, so that each entry keeps the index
    // of its lamp.
    for (const VEXO_Light* lamp : damage.lights) lightData.push_back(lamp && lamp->broken);
}

const std::vector<Vec3>& VEXO_Damage::VerticesOf(const MeshRenderer* holder) {
    // A static list, because the method returns a reference and a temporary would be gone by the
    // time the caller reads it.
    static const std::vector<Vec3> kNone;
    return holder && holder->GetMesh() ? holder->GetMesh()->positions : kNone;
}

void VEXO_Damage::TakeSlot(VEXO_CarController& car) {
    car.Damage.Set(this);
    if (saveName.empty()) saveName = car.Owner().Name();
}

void VEXO_Damage::Reload() {
    repairNow = deformingNow = deformed = false;
    repaired = true;
    // The member gets a fresh source before the old one is stopped, so running tasks end while
    // later ones start with a token that is not yet cancelled.
    std::exchange(cancellationTokenSource, {}).request_stop();
    contactPoint = {};
}

void VEXO_Damage::OnStart() {
    VEXO_CarController* car = CarController();
    // A second start must not take new snapshots, or the damaged shape of that moment would become
    // the original.
    if (!car || initialized) return;
    if (automaticInstallation) Install(*car);
    SnapshotMeshes();
    SnapshotWheels(*car);
    initialized = true;
}

void VEXO_Damage::Install(VEXO_CarController& car) {
    const Inactive inactive = processInactiveGameobjects ? Inactive::Include : Inactive::Skip;
    meshFilters = car.Owner().GetAllInChildren<MeshRenderer>(inactive);
    // Meshes under a wheel's model are left out, so dents in the body do not reshape the wheels.
    std::erase_if(meshFilters, [&](const MeshRenderer* holder) { return IsPartOfWheel(holder->Owner(), car); });
    parts = car.Owner().GetAllInChildren<VEXO_DetachablePart>(inactive);
    lights = car.Owner().GetAllInChildren<VEXO_Light>(inactive);
    wheels = car.Owner().GetAllInChildren<VEXO_WheelCollider>(inactive);
}

void VEXO_Damage::SnapshotMeshes() {
    originalMeshData.clear();
    // A holder without a mesh still gets an entry, an empty one, so that the lists stay in step
    // with meshFilters.
    for (const MeshRenderer* holder : meshFilters) originalMeshData.push_back({VerticesOf(holder)});
    damagedMeshData = originalMeshData;
}

void VEXO_Damage::SnapshotWheels(VEXO_CarController& car) {
    originalWheelData.clear();
    for (const VEXO_WheelCollider* wheel : car.AllWheelColliders()) {
        OriginalWheelPos& pose = originalWheelData.emplace_back();
        // A missing wheel keeps a default pose in its place, so index i means the same wheel here
        // and in the car's list.
        if (wheel) pose = {wheel->Owner().LocalPosition(), wheel->Owner().LocalRotation()};
    }
    damagedWheelData = originalWheelData;
}

void VEXO_Damage::OnCollision(const Collision& collision) {
    if (!IsEnabled() || collision.contacts.empty() || !damageFilter.Contains(collision.OtherObject().GetLayer()))
        return;
    const float scaled = Length(collision.impulse) / kImpulseUnit;
    // With a minimum of 0, the first test still drops collisions that carry no impulse. An impulse
    // of 15000 N s scales to 2, and from 75000 N s on the strength stays at 10.
    if (scaled == 0 || scaled < minimumCollisionImpulse) return;
    const float impulse = std::min(scaled, kHardestHit);

    MarkDamaged();
    contactPoint = collision.contacts.front();

    VEXO_CarController* car = CarController();
    if (!car || !initialized) return;
    if (meshDeformation) DamageMesh(*car, impulse);
    if (wheelDamage) DamageWheel(*car, impulse);
    if (partDamage) DamagePart(impulse);
    if (lightDamage) DamageLight(*car, impulse);
}

void VEXO_Damage::MarkDamaged() {
    // A new hit calls off a repair that was asked for and requests deforming instead.
    repairNow = repaired = deformed = false;
    deformingNow = true;
}

void VEXO_Damage::DamageMesh(VEXO_CarController& car, float impulse) {
    if (originalMeshData.empty()) SnapshotMeshes();
    // Trees that were already built survive the resize, and new slots start empty for IsNearMesh
    // to fill.
    octrees.resize(meshFilters.size());
    // Points from the contact towards the car's origin, in the car's own space.
    const Vec3 inwards = -Normalized(car.Owner().InverseTransformPoint(contactPoint.point));
    // A strength of 5 with a multiplier of 1 pushes a vertex right at the contact by 0.5 m.
    const Vec3 push = inwards * (impulse * deformationMultiplier * kDentPerUnit);

    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        if (!IsDeformable(i) || !IsPresent(meshFilters[i])) continue;
        const Vec3 localPoint = meshFilters[i]->Owner().InverseTransformPoint(contactPoint.point);
        if (IsNearMesh(i, localPoint)) Dent(i, localPoint, push);
    }
}

bool VEXO_Damage::IsNearMesh(std::size_t meshIndex, const Vec3& localPoint) {
    // The tree is built at the first hit that gets this far and then kept. One nearest-vertex
    // query spares Dent a pass over all vertices of a mesh that is out of reach.
    if (!octrees[meshIndex]) {
        VEXO_Octree& tree = octrees[meshIndex].emplace(*meshFilters[meshIndex]);
        for (const Vec3& vertex : VerticesOf(meshFilters[meshIndex])) tree.Insert(vertex);
    }
    return Length(NearestVertexWithOctree(meshIndex, localPoint) - localPoint) <= deformationRadius;
}

void VEXO_Damage::Dent(std::size_t meshIndex, const Vec3& localPoint, const Vec3& push) {
    const std::vector<Vec3>& original = originalMeshData[meshIndex].meshVerts;
    std::vector<Vec3>& damaged = damagedMeshData[meshIndex].meshVerts;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const float distance = Length(damaged[i] - localPoint);
        if (distance >= deformationRadius) continue;
        // The push fades linearly: with a radius of 0.8, a vertex 0.2 away takes 75% of it. The
        // skip above also keeps a radius of 0 from being divided by.
        damaged[i] += push * (1 - distance / deformationRadius);
        const Vec3 moved = damaged[i] - original[i];
        // The limit applies to the total shift from the original, not to this hit alone: with a
        // limit of 0.5, a vertex moved by 0.8 is drawn back to 0.5 in the same direction. A limit
        // of 0 means none.
        if (maximumDamage > 0 && Length(moved) > maximumDamage)
            damaged[i] = original[i] + Normalized(moved) * maximumDamage;
    }
}

void VEXO_Damage::DamageWheel(VEXO_CarController& car, float impulse) {
    if (originalWheelData.empty()) SnapshotWheels(car);
    const Point& contact = contactPoint.point;
    const Vec3 inwards = car.Owner().InverseTransformDirection(Normalized(car.Owner().Position() - contact));

    // The snapshots follow the car's list, in which inactive wheels count too.
    const auto& carWheels = car.AllWheelColliders();
    for (std::size_t i = 0; i < std::min(carWheels.size(), damagedWheelData.size()); ++i) {
        VEXO_WheelCollider* wheel = carWheels[i];
        // The car's list supplies the index, but only wheels that are also in this component's own
        // list take damage.
        if (!IsPresent(wheel) || std::find(wheels.begin(), wheels.end(), wheel) == wheels.end()) continue;
        const float distance = Distance(wheel->GetWheelCollider().ClosestPointOnBounds(contact), contact);
        if (distance >= wheelDamageRadius) continue;

        // With a multiplier of 1, a strength of 6 pushes a wheel by 0.2 at the contact and by
        // 0.175 at half the radius.
        const float push = wheelDamageMultiplier * impulse * kWheelPushPerUnit * Falloff(distance, wheelDamageRadius);
        Vec3& place = damagedWheelData[i].wheelPosition;
        // The direction carries no scale, so dividing turns the push into the car's own units: at
        // a scale of 2, a push of 0.1 adds 0.05.
        place += inwards * push / car.Owner().Scale();
        // Unlike a vertex, a wheel's place is not drawn back to the limit; passing it is what
        // detaches the wheel, if that is allowed.
        const bool pushedOff = maximumDamage > 0 && Length(place - originalWheelData[i].wheelPosition) > maximumDamage;
        if (pushedOff && wheelDetachment) DetachWheel(*wheel);
    }
}

void VEXO_Damage::DetachWheel(VEXO_WheelCollider& wheel) {
    if (CarController() && initialized && wheel.IsEnabled()) wheel.DetachWheel();
}

void VEXO_Damage::DamagePart(float impulse) {
    const Point& contact = contactPoint.point;
    for (VEXO_DetachablePart* part : parts) {
        if (!IsPresent(part)) continue;
        // The first collider alone stands for the part's shape. A part without one is measured
        // from its position instead.
        if (const Collider* collider = part->partColliders.empty() ? nullptr : part->partColliders.front().Get()) {
            const float distance = Distance(collider->ClosestPointOnBounds(contact), contact);
            if (distance > partDamageRadius) continue;
            part->OnCollision(partDamageMultiplier * impulse * Falloff(distance, partDamageRadius));
        } else if (Distance(part->Owner().Position(), contact) < partDamageRadius) {
            part->OnCollision(impulse);
        }
    }
}

void VEXO_Damage::DamageLight(VEXO_CarController& car, float impulse) {
    if (!car.Lights() || car.Lights()->lights.empty()) return;
    for (VEXO_Light* lamp : lights) {
        if (!IsPresent(lamp)) continue;
        const float distance = Distance(lamp->Owner().Position(), contactPoint.point);
        if (distance >= lightDamageRadius) continue;
        lamp->OnCollision(lightDamageMultiplier * impulse * Falloff(distance, lightDamageRadius));
    }
}

void VEXO_Damage::RepairLights(VEXO_CarController& car) {
    if (!car.Lights()) return;
    for (VEXO_Light* lamp : car.Lights()->lights) {
        if (lamp) lamp->OnRepair();
    }
}

Vec3 VEXO_Damage::NearestVertexRaw(const Object& trans, const MeshRenderer& holder, const Point& point) {
    return NearestOf(VerticesOf(&holder), trans.InverseTransformPoint(point));
}

Task<Vec3> VEXO_Damage::NearestVertex(const Object& trans, const MeshRenderer& holder, const Point& point) {
    return StartTask(cancellationTokenSource.get_token(),
                     [vertices = VerticesOf(&holder), localPoint = trans.InverseTransformPoint(point)] {
                         return NearestOf(vertices, localPoint);
                     });
}

Vec3 VEXO_Damage::NearestVertexWithOctree(std::size_t meshIndex, const Vec3& localPoint) const {
    // The tree must exist by now; IsNearMesh builds it before asking. Otherwise the caller gets a
    // warning and the origin, which is not a real vertex.
    if (meshIndex < octrees.size() && octrees[meshIndex]) return octrees[meshIndex]->FindNearestVertex(localPoint);
    Log::Warning("Invalid Octree or mesh index.");
    return {};
}

void VEXO_Damage::Save() {
    if (!CarController() || !initialized) return;
    const bool onWorker = VEXO_SceneManager::MultithreadingSupported();
    (onWorker ? VEXO_DamageData::SaveDamage : VEXO_DamageData::SaveDamageRaw)(*CarController(), saveName);
}

void VEXO_Damage::Load() {
    if (!CarController() || !initialized) return;
    const bool onWorker = VEXO_SceneManager::MultithreadingSupported();
    (onWorker ? VEXO_DamageData::LoadDamage : VEXO_DamageData::LoadDamageRaw)(*CarController(), saveName);
}

void VEXO_Damage::Delete() {
    VEXO_DamageData::DeleteDamage(saveName);
}

void VEXO_Damage::Adopt(DamageData record) {
    // A repair that is still under way would write the old shape over the record's.
    std::exchange(cancellationTokenSource, {}).request_stop();
    originalMeshData = std::move(record.originalMeshData);
    damagedMeshData = std::move(record.damagedMeshData);
    originalWheelData = std::move(record.originalWheelData);
    damagedWheelData = std::move(record.damagedWheelData);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // The record needs at least as many lamp entries as there are lamps, in the same order,
        // since the index is not checked here.
        if (lights[i]) lights[i]->broken = record.lightData[i];
    }
    // The adopted shape is handled like a fresh hit, which requests deforming towards the damaged
    // lists.
    MarkDamaged();
}

}  // namespace ll
