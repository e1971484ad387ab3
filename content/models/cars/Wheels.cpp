/*
 * Builds car wheels from lathed rings, beams and boxes and turns them into the meshes a car body
 * carries. Parts are modelled lying down, with the radius as 1 across but with heights along the
 * axle already in metres; Stood then scales them and turns the axle along X. CarWheel assembles
 * one wheel, MakeWheels makes the wheel twice with different numbers of sides, plus a caliper and
 * a plain shadow shape, and mirrors each for the left. AddWheel later picks the set for one side.
 */
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/models/cars/Coachwork.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

/// The rim's share of the wheel's radius.
constexpr float kRim = 0.64f;

// These are built lying down, with the outer face at y = `face`, in units of the wheel's radius across.

Model Tyre(float face, int sides) {
    // The first point comes again at the end to close the section, which gives the tyre an inner
    // wall at the rim.
    const Profile profile{{kRim, -face},        {0.9f, -face * 1.04f}, {1, -face * 0.7f}, {1, face * 0.7f},
                          {0.9f, face * 1.04f}, {kRim, face},          {kRim, -face}};
    return Lathe(profile, kRubber, sides).PaintedBy([sides](const Face& side) {
        // The added 1 keeps the turn between 0.5 and 1.5, so the cast below truncates one way all
        // round. With 16 sides, a facet facing +X gives 16.25, hence 16 and a light block; its
        // neighbour gives 17.25, hence 17 and plain rubber. The normal's y keeps the sloping
        // sidewalls out of it.
        const float turn = std::atan2(side.Normal().z, side.Normal().x) / kTwoPi + 1;
        const bool tread = std::abs(side.Normal().y) < 0.1f && static_cast<int>(turn * sides + 0.25f) % 2 == 0;
        return tread ? kRubber.Shaded(1.3f) : kRubber;
    });
}

Model Spokes(WheelStyle style, float face, const Color& rim, int sides) {
    const auto spoke = [&](float lean, float width) {
        // The outer end, at 0.61, is buried in the barrel, whose inner wall is at 0.58. Lean moves
        // that end sideways, so two opposite leans make a V.
        return Beam({0.1f, face * 0.85f, 0}, {kRim - 0.03f, face * 0.7f, lean}, {width, face * 0.2f}, rim);
    };
    switch (style) {
        case WheelStyle::Steel:
            return {Lathe({{kRim, face * 0.55f}, {0.42f, face * 0.62f}, {0.34f, face * 0.9f}}, rim, sides),
                    Cylinder(0.05f, face * 0.1f, kRubber, 5).At(0.5f, face * 0.58f, 0).Radial(6),
                    Lathe({{0.32f, face * 0.9f}, {0.26f, face * 1.1f}, {0.1f, face * 1.2f}}, kChrome, sides * 2 / 3)};
        case WheelStyle::FiveSpoke: return spoke(0, 0.14f).Radial(5);
        case WheelStyle::Mesh: return (spoke(0.14f, 0.04f) + spoke(-0.14f, 0.04f)).Radial(7);
        case WheelStyle::Turbine: return spoke(0.2f, 0.075f).Radial(10);
    }
    // Reached only by a value outside the listed styles, which leaves the wheel without spokes.
    return {};
}

/// From lying down in units of the radius to standing, outer face to +X, in metres.
Model Stood(const Model& lying, float radius) {
    // The y axis keeps its scale because widths are in metres already; scaling it too would tie
    // the width to the radius.
    return lying.Scaled({radius, 1, radius}).Turned(0, 0, -90);
}

}  // namespace

Model CarWheel(WheelStyle style, float radius, float width, const Color& rim, int sides) {
    const float face = width / 2;
    const Profile barrel{{kRim + 0.02f, face * 0.9f},
                         {kRim, face * 1.06f},
                         {kRim - 0.06f, face * 0.9f},
                         {kRim - 0.06f, -face * 0.5f},
                         {kRim + 0.02f, face * 0.9f}};
    // The iron and rubber discs behind the spokes close the view through the wheel.
    return Stood({Tyre(face, sides), Lathe(barrel, rim, sides), Spokes(style, face, rim, sides),
                  Cylinder(0.15f, face * 0.5f, rim.Shaded(0.8f), 8).At(0, face * 0.75f, 0),
                  Cylinder(0.46f, face * 0.2f, kIron, sides * 2 / 3),
                  Cylinder(kRim, face * 0.2f, kRubber, sides * 2 / 3).At(0, -face * 0.6f, 0)},
                 radius);
}

BodyWheels MakeWheels(WheelStyle style, const Color& rim, float radius, float width, float track, float wheelbase) {
    const Model wheel = CarWheel(style, radius, width, rim);
    const Model glimpsed = CarWheel(style, radius, width, rim, kGlimpsedWheelSides);
    // The shadow of the tyre hides whatever the rim and the spokes would cast.
    const Model outline = Stood(Cylinder(1, width * 1.04f, kRubber, kGlimpsedWheelSides), radius);
    // Standing up turns about Z, so the offset along Z survives: at a radius of 0.35 m the caliper
    // sits 0.147 m towards -Z.
    const Model caliper = Stood(BevelBox({0.4f, width * 0.36f, 0.18f}, 0.02f, kRed).At(0, 0.01f, -0.42f), radius);
    return {.radius = radius,
            .width = width,
            .track = track,
            .wheelbase = wheelbase,
            .left = ToMesh(wheel.Mirrored()),
            .right = ToMesh(wheel),
            .leftFromOutside = ToMesh(glimpsed.Mirrored()),
            .rightFromOutside = ToMesh(glimpsed),
            .leftCaliper = ToMesh(caliper.Mirrored()),
            .rightCaliper = ToMesh(caliper),
            .leftShadow = ToMesh(outline.Mirrored()),
            .rightShadow = ToMesh(outline)};
}

MeshRenderer& AddWheel(Object& object, const BodyWheels& wheels, const Vec3& hub) {
    // Only the sign of the hub's x is used, and 0 counts as right. Nothing here moves the object
    // to the hub.
    const bool isLeft = hub.x < 0;
    MeshRenderer& renderer = AddModel(object, isLeft ? wheels.left : wheels.right);
    renderer.shadowMesh = isLeft ? wheels.leftShadow : wheels.rightShadow;
    renderer.standIns = {{.mesh = isLeft ? wheels.leftFromOutside : wheels.rightFromOutside, .from = kOutside}};
    return renderer;
}

}  // namespace ll::models
