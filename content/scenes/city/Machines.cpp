/*
 * Builds three machines that wreck cars: a swinging hammer, a press and a pair of shredder drums.
 * Each has a fixed site with a frame mesh and box colliders, and one or two moving parts from
 * AddMovingPart, which come back with their joint fully locked. The caller then adds colliders,
 * frees or limits the one motion that its machine needs, and sets the machine's own values. Meshes
 * are function statics, built on the first call and shared from then on.
 */
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Signs.h"
#include "content/scenes/city/Parts.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "vehicle/extras/stations/CrashMachines.h"

namespace ll::city {

using namespace kit;
using namespace palette;

namespace {

// Subdivided first, so that the weathering has smaller faces to work on than the plain boxes and
// beams offer.
Model Worn(const Model& model) {
    return model.Subdivided(0.9f).Weathered(kRustDark, 0.3f, 0.9f);
}

// Turned to face -Z, towards drivers who come up the lane heading +Z.
Model Nameplate(std::string_view name, float y, float z) {
    return models::Signboard(name, 0.5f, kCharcoal, kMustard).Turned(0, 180, 0).At(0, y, z);
}

/// The part that moves. It hinges at its own origin, and its joint is locked until the caller frees it.
template <class Machine>
Machine& AddMovingPart(Object& site, const Vec3& hinge, SharedMesh mesh, float mass) {
    Object& part = site.AddChild("Moving Part", hinge);
    AddModel(part, std::move(mesh));
    part.Add<RigidBody>().SetMass(mass).interpolate = true;
    auto& joint = part.Add<ConfigurableJoint>();
    // With everything locked the part would hang still. Callers must open one axis afterwards: Z
    // rotation for the hammer, vertical travel for the press, X rotation for the drums.
    joint.SetLinearMotions(JointMotion::Locked);
    joint.SetAngularMotions(JointMotion::Locked);
    // Heavy parts that hit cars can be pushed off their joint. Projection pulls them back once
    // they have drifted by more than 0.02.
    joint.projectionMode = JointProjection::PositionAndRotation;
    joint.projectionDistance = 0.02f;
    auto& machine = part.Add<Machine>();
    // Comes before the return, so that whatever the caller sets on the machine is set after the
    // reset and not before it.
    machine.Reset();
    return machine;
}

/// A weight that swings across the lane, between two trestles.
void AddHammer(Object& town) {
    // The head's middle hangs at 7 - 5.95 = 1.05 above the ground. Its box is 1.4 high, so at the
    // lowest point of the swing it spans 0.35 to 1.75, the height of a car's body.
    constexpr float kPivot = 7, kArm = 5.95f, kHalfSpan = 4.6f, kHalfDepth = 1.8f;
    // Only one leg is modelled. It leans inwards from its foot at x 4.6 to x 0.3 at pivot height;
    // mirroring in X and then Z makes the two trestles.
    const Model leg = Beam({kHalfSpan, 0, kHalfDepth + 0.8f}, {0.3f, kPivot, kHalfDepth - 0.6f}, {0.32f, 0.32f}, kRust);
    const Model tie = Beam({-1.95f, 4.3f, kHalfDepth - 0.05f}, {1.95f, 4.3f, kHalfDepth - 0.05f}, {0.2f, 0.25f}, kRust);
    const Model foot = BevelBox({1.1f, 0.6f, 1.1f}, 0.06f, kConcrete).At(kHalfSpan, 0.25f, kHalfDepth + 0.8f);
    static const SharedMesh frame = ToMesh({Worn(leg.PairedX() + tie).PairedZ(), foot.PairedX().PairedZ(),
                                            Rod({0, kPivot, -kHalfDepth}, {0, kPivot, kHalfDepth}, 0.3f, kIron, 10),
                                            Nameplate("HAMMER", 4.9f, -kHalfDepth - 0.1f)});
    const Model head = Lathe({{0.62f, -1.1f},
                              {0.76f, -0.95f},
                              {0.76f, -0.6f},
                              {0.64f, -0.5f},
                              {0.64f, 0.5f},
                              {0.76f, 0.6f},
                              {0.76f, 0.95f},
                              {0.62f, 1.1f}},
                             kIron, 12);
    // The head is lathed upright and turned by 90 degrees, so its 2.2 length lies along X, the way
    // it swings. Everything is placed relative to the pivot at the origin, since that is where the
    // part hinges.
    static const SharedMesh hammer = ToMesh(
        {Worn(head.Turned(0, 0, 90)).At(0, -kArm, 0), HazardBoard({1, 0.5f, 1.34f}).At(0, -kArm, 0),
         Beam({}, {0, -kArm, 0}, {0.26f, 0.26f}, kMustard), Rod({0, 0, -0.4f}, {0, 0, 0.4f}, 0.45f, kSteel, 10)});

    Object& site = town.AddChild("Hammer", OnGround(kHammer));
    AddModel(site, frame);
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        AddBoxCollider(
            site, Bounds::Around({corner.x * kHalfSpan, 0.6f, corner.y * (kHalfDepth + 0.8f)}, {1.1f, 1.2f, 1.1f}));
    }
    auto& machine = AddMovingPart<VEXO_CrashHammer>(site, kUp * kPivot, hammer, 5000);
    Object& part = machine.Owner();
    AddBoxCollider(part, Bounds::Around(-kUp * kArm, {2.2f, 1.4f, 1.4f}));
    part.Require<RigidBody>().linearDamping = 0.5f;
    // Rotation about Z swings the head along X, across a lane that runs along Z.
    part.Require<ConfigurableJoint>().angularZMotion = JointMotion::Free;
    machine.torque = kRight;
    machine.length = 4.2f;
    // Just under the pendulum's own rate, which is where a wide swing resonates.
    machine.speed = 1.2f;
}

void AddPress(Object& town) {
    // The plate's middle travels 1.15 either way from 2.6, so from 1.45 to 3.75. With a thickness
    // of 0.8 its underside moves between 1.05 and 3.35. Changing the stroke or the middle alters
    // the room for a car as well as the clearance below the header.
    constexpr float kMiddle = 2.6f, kStroke = 1.15f, kTop = 5.6f, kHalfSpan = 2.9f, kHalfDepth = 2.3f;
    const Vec3 plate{4.6f, 0.8f, 5};
    const Model column = Rod({kHalfSpan, 0, kHalfDepth}, {kHalfSpan, kTop, kHalfDepth}, 0.22f, kChrome, 10) +
                         BevelBox({0.9f, 0.7f, 0.9f}, 0.06f, kTealDark).At(kHalfSpan, 0.3f, kHalfDepth);
    static const SharedMesh frame =
        ToMesh({column.PairedX().PairedZ(), Worn(BevelBox({6.8f, 1.3f, 5.6f}, 0.15f, kTealDark)).At(0, kTop + 0.4f, 0),
                Worn(Cylinder(0.85f, 3, kTealDark, 12)).At(0, kTop + 2.4f, 0), Nameplate("PRESS", kTop + 0.4f, -2.85f),
                Box({plate.x, 0.02f, plate.z}, kIron)});
    // Reaches from x 2.15 to 3.25, which overlaps the plate's edge at 2.3 and encloses the column
    // at 2.9, so the ram appears to slide on its columns.
    const Model sleeve = BevelBox({1.1f, 0.6f, 0.7f}, 0.06f, kIron).At(kHalfSpan - 0.2f, 0, kHalfDepth);
    // The rod rises 4.6 from the plate. At the bottom of the stroke its end is still at 6.05,
    // inside the header that begins at 5.35, so no gap shows.
    static const SharedMesh ram = ToMesh({HazardBoard(plate), sleeve.PairedX().PairedZ(),
                                          Taper({3.4f, 3.6f}, {1.4f, 1.4f}, 0.5f, kIron).At(0, 0.65f, 0),
                                          Rod({}, kUp * 4.6f, 0.5f, kChrome, 12)});

    Object& site = town.AddChild("Press", OnGround(kPress));
    AddModel(site, frame);
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        AddBoxCollider(site,
                       Bounds::Around({corner.x * kHalfSpan, kTop / 2, corner.y * kHalfDepth}, {0.7f, kTop, 0.7f}));
    }
    auto& machine = AddMovingPart<VEXO_CrashPress>(site, kUp * kMiddle, ram, 3000);
    Object& part = machine.Owner();
    AddBoxCollider(part, Bounds::Around({}, plate));
    // The machine alone moves the ram; gravity would keep dragging it towards the lower limit.
    part.Require<RigidBody>().useGravity = false;
    auto& joint = part.Require<ConfigurableJoint>();
    joint.yMotion = JointMotion::Limited;
    joint.linearLimit = kStroke;
    machine.length = 14;
    machine.speed = 1.1f;
}

/// Two toothed drums, one above the other, that turn inwards.
void AddShredder(Object& town) {
    constexpr float kWidth = 4.6f, kRadius = 0.62f;
    Profile teeth;
    // Each tooth takes two points: a root at 60 percent of the radius, and a tip pushed sideways
    // by 12 percent of it, which makes the teeth lean. A tip at (0.62, 0) gives (0.372, 0) and
    // (0.62, 0.074).
    for (const Vec2& tip : Ellipse({kRadius, kRadius}, 6)) {
        teeth.push_back(tip * 0.6f);
        teeth.push_back(tip + Vec2{-tip.y, tip.x} * 0.12f);
    }
    Model discs = Rod(-kRight * (kWidth / 2 + 0.3f), kRight * (kWidth / 2 + 0.3f), 0.26f, kIron, 8);
    for (int i = 0; i < 11; ++i) {
        const auto at = static_cast<float>(i);
        // Eleven discs share the width at a pitch of about 0.42, from -2.09 to 2.09 with the sixth
        // in the middle. A disc is 0.24 thick, which leaves gaps, and each is turned 23 degrees
        // further than the last, so the teeth wind round the drum.
        discs.Add(ExtrudeX(teeth, 0.24f, i % 2 == 0 ? kSteel : kChrome), kRight * ((at - 5) * kWidth / 11),
                  Euler(at * 23, 0, 0));
    }
    const Bounds cheek{{kWidth / 2 + 0.1f, 0, -1.2f}, {kWidth / 2 + 0.9f, 3.2f, 1.6f}};
    const Bounds back{{-cheek.max.x, 0, 1.1f}, {cheek.max.x, 3.2f, 1.6f}};
    static const SharedMesh drum = ToMesh(discs);
    // The back is drawn 0.05 short of the cheeks' top and rear, so that those faces don't coincide
    // and flicker. Its collider keeps the full size.
    static const SharedMesh housing = ToMesh(
        {Worn(BevelBlock(cheek.min, cheek.max, 0.1f, kRed)).PairedX(), Block(back.min, back.max - 0.05f, kCharcoal),
         HazardBoard({2 * cheek.max.x + 0.2f, 0.6f, 3}).At(0, 3.4f, 0.2f), Nameplate("SHREDDER", 4.25f, -1.1f),
         Worn(Cylinder(0.55f, 1.3f, kTealDark)).Turned(0, 0, 90).At(cheek.max.x + 0.6f, 1.4f, 0),
         Tube({{2.4f, 3.6f, 1}, {2.4f, 5.4f, 1}, {2.4f, 5.8f, 1.4f}}, 0.16f, kRustDark)});

    Object& site = town.AddChild("Shredder", OnGround(kShredder));
    AddModel(site, housing);
    for (const Bounds& box :
         {cheek, back, Bounds{{-cheek.max.x, 0, cheek.min.z}, {-cheek.min.x, cheek.max.y, cheek.max.z}}}) {
        AddBoxCollider(site, box);
    }
    // The drums' middles are 1.4 apart and their radii add up to 1.24, so the teeth pass with
    // about 0.15 to spare. The opposite signs make the two turn against each other.
    for (const auto& [height, turn] : {std::pair{0.72f, 1.0f}, {2.12f, -1.0f}}) {
        auto& machine = AddMovingPart<VEXO_CrashShredder>(site, kUp * height, drum, 4000);
        Object& part = machine.Owner();
        // Two crossed boxes stand in for the toothed drum. They act like four paddles, which catch
        // on a car as they turn where a smooth cylinder would slip.
        AddBoxCollider(part, Bounds::Around({}, {kWidth, 2 * kRadius, 0.3f}));
        AddBoxCollider(part, Bounds::Around({}, {kWidth, 0.3f, 2 * kRadius}));
        part.Require<ConfigurableJoint>().angularXMotion = JointMotion::Free;
        machine.direction = kRight * turn;
        machine.force = 30;
    }
}

}  // namespace

void AddMachines(Object& town) {
    AddHammer(town);
    AddPress(town);
    AddShredder(town);
}

}  // namespace ll::city
