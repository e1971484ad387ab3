/*
 * Builds closures that put live objects into a piece. Meshes and collider boxes are worked out
 * when the function is called and captured by value; the closure later runs with the object to
 * build under and adds children in that object's space. Props share one helper that sets pose and
 * model, and smoke and flames share another that points them upwards. Larger fittings reuse
 * smaller ones: the crows are one spinning model, and the fire carries a smoke fitting and runs it
 * last.
 */
#include "content/road/builder/Fittings.h"

#include "content/items/Items.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "game/player/items/PickableObject.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/Tags.h"
#include "game/road/enemies/EnemyPatrolWay.h"
#include "game/road/props/MoveObject.h"
#include "game/road/props/OnlyPlayerLayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace ll::road {

using namespace kit;
using namespace palette;

namespace {

Object& AddProp(Object& parent, std::string name, const Mark& mark, const SharedMesh& mesh) {
    Object& prop = parent.AddChild(std::move(name), mark.position, mark.Rotation());
    AddModel(prop, mesh);
    return prop;
}

// The object's forward axis points straight up. kForward is the second direction because kUp would
// be parallel to the first and leave the roll undefined.
ParticleSystem& AddRisingParticles(Object& parent, std::string name, const Vec3& place) {
    return parent.AddChild(std::move(name), place, LookRotation(kUp, kForward)).Add<ParticleSystem>();
}

}  // namespace

Fitting Knockable(const Model& model, const Mark& mark, float mass) {
    std::vector<Bounds> boxes = BoxesOf(model);
    // Cuts the colliders off at the model's y = 0. A box from -0.4 to 1.2 becomes 0 to 1.2; one
    // from -0.5 to -0.1 ends up with its bottom above its top, which is how the next step finds
    // and drops it.
    for (Bounds& box : boxes) box.min.y = std::max(box.min.y, 0.0f);
    std::erase_if(boxes, [](const Bounds& box) { return box.max.y <= box.min.y; });
    return [=, mesh = ToMesh(model)](Object& parent) {
        Object& prop = AddProp(parent, "Knockable", mark, mesh);
        prop.SetTag(tags::kCrashable);
        for (const Bounds& box : boxes) AddBoxCollider(prop, box);
        // While the body is kinematic, neither gravity nor contacts move it, so the mass counts
        // only once that is switched off.
        prop.Add<RigidBody>().SetMass(mass).SetKinematic(true).interpolate = true;
    };
}

Fitting Spinning(const Model& model, const Mark& mark, const Vec3& speed) {
    return [=, mesh = ToMesh(model)](Object& parent) {
        AddProp(parent, "Rotor", mark, mesh).Add<RotateObject>().rotationVector = speed;
    };
}

Fitting Bobbing(const Model& model, const Mark& mark) {
    return [=, mesh = ToMesh(model)](Object& parent) {
        MoveObject& drift = AddProp(parent, "Afloat", mark, mesh).Add<MoveObject>();
        drift.targetPosition = {0.25f, 0.04f, 0.15f};
        drift.duration = 2.6f;
        drift.delayAtFinishPosition = 0.3f;
    };
}

Fitting Crows(const Vec3& center) {
    const Model wing =
        Polygon({{0, 0, -0.15f}, {0, 0, 0.2f}, {0.45f, 0.16f, 0.22f}, {0.95f, 0.08f, -0.12f}}, kCharcoal).TwoSided();
    // The roll comes before the flock's offsets, so each bird banks about its own body and not
    // about the centre of the circle.
    const Model crow =
        (wing.PairedX() + TaperedRod({0, 0, -0.45f}, {0, 0, 0.35f}, 0.03f, 0.09f, kCharcoal, 3)).Turned(0, 0, -18);
    // Here the offset comes first and the turn second, so the turn carries the bird round the
    // circle: the second flies 13 m out, 110 degrees on from the first.
    const Model flock = {crow.At(-9, 0, 0), crow.At(-13, 2, 0).Turned(0, 110, 0),
                         crow.At(-7, -1.5f, 0).Turned(0, 215, 0)};
    // At 32 degrees a second a round takes 360 / 32, or about 11 seconds.
    return Spinning(flock, {center}, {0, 32, 0});
}

Fitting Smoke(const Vec3& place, const Color& color, float size) {
    return [=](Object& parent) {
        ParticleSystem& smoke = AddRisingParticles(parent, "Smoke", place);
        smoke.emission.rateOverTime = 3;
        smoke.startLifetime = 7;
        // Speed, drift and sprite all scale with the size while the lifetime stays fixed, so a
        // plume of any size keeps the same shape.
        smoke.startSpeed = 1.3f * size;
        smoke.startColor = color;
        smoke.spread = 7;
        smoke.acceleration = Vec3{0.12f, 0, 0.05f} * size;
        smoke.spriteSize = size * 0.9f;
        smoke.growth = 5;
    };
}

Fitting Fire(const Vec3& place) {
    return [=, smoke = Smoke(place + kUp * 0.6f, kSteel.WithAlpha(0.3f), 0.7f)](Object& parent) {
        ParticleSystem& flames = AddRisingParticles(parent, "Fire", place);
        flames.emission.rateOverTime = 26;
        flames.startLifetime = 0.7f;
        flames.startSpeed = 1.1f;
        flames.startColor = kOrange;
        flames.endTint = kRed;
        flames.spread = 10;
        flames.radius = 0.15f;
        flames.spriteSize = 0.55f;
        flames.growth = 0.3f;
        flames.blend = Blend::Additive;

        // The light hangs under the parent and not under the flames, whose axes are tipped over:
        // there an offset along kUp would not lead upwards.
        Light& glow = parent.AddChild("Firelight", place + kUp * 0.5f).Add<Light>();
        glow.color = kOrange;
        glow.range = 4.5f;
        glow.drawDistance = 35;
        smoke(parent);
    };
}

Fitting SpareCanister(const Mark& mark) {
    return [=](Object& parent) { items::Canister().InstantiateUnder(parent, mark.position, mark.Rotation()); };
}

Fitting SpareFirstAid(const Mark& mark) {
    return [=](Object& parent) { items::FirstAidKit().InstantiateUnder(parent, mark.position, mark.Rotation()); };
}

Fitting PatrolWay(std::vector<Vec3> points) {
    return [points = std::move(points)](Object& parent) {
        Object& way = parent.AddChild("Patrol way");
        EnemyPatrolWay& patrol = way.Add<EnemyPatrolWay>();
        // The way has no offset of its own, so the points are in the parent's space. They keep the
        // order in which they were given.
        for (const Vec3& point : points) patrol.patrolPoints.emplace_back(way.AddChild("Point", point));
    };
}

Fitting SpawnTrigger(float z) {
    return [=](Object& root) { AddCrossing(root, "Spawn trigger", z, true).Add<SpawnPieceTrigger>(); };
}

Fitting WalkerWall(float z) {
    return [=](Object& root) {
        AddCrossing(root, "Walker's wall", z, false).Add<OnlyPlayerLayer>();
        // A metre before the wall, so that someone walking up the road meets the warning first.
        AddCrossing(root, "Walker's warning", z - 1, true).Add<NoWayWithoutCarCollider>();
    };
}

Fitting BackWayBlocker(float z, const Model& barricade) {
    return [=, mesh = ToMesh(barricade)](Object& root) {
        Object& blocker = AddCrossing(root, "Back-way blocker", z, false);
        blocker.Add<NoWayCollider>();
        // Undoes the blocker's own position, which leaves the model in the piece's space: under a
        // blocker at (0, -3, 20) the barricade sits at (0, 3, -20).
        AddModel(blocker.AddChild("Barricade", -blocker.LocalPosition()), mesh);
        // Starts switched off, barricade included, so the road stays open until something
        // activates the blocker.
        blocker.SetActive(false);
    };
}

}  // namespace ll::road
