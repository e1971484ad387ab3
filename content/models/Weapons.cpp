/*
 * Models the weapons and the hands that hold things, in metres, about the point where they are
 * gripped. The machete stands along Y, and the fist closes around that same axis. The revolver is
 * split into a frame and a cylinder that Colt joins at kColtCylinderCenter, so the two can also be
 * used apart. Both hands end in Forearm, which runs back to an elbow.
 */
#include "content/models/Weapons.h"

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

Model Forearm(const Vec3& wrist, const Vec3& elbow) {
    const auto along = [&](float t) { return Lerp(wrist, elbow, t); };
    // Skin, cuff and sleeve overlap along the arm, at 0.13 to 0.2 and 0.25 to 0.26 of its length,
    // so no gap opens between them. The skin starts 2 cm ahead of the wrist to sink into the hand.
    return {TaperedRod(wrist + kForward * 0.02f, along(0.2f), 0.028f, 0.033f, kSkin, 7),
            TaperedRod(along(0.13f), along(0.26f), 0.043f, 0.046f, kOlive.Shaded(1.2f), 7),
            TaperedRod(along(0.25f), elbow, 0.043f, 0.062f, kOlive, 7).Varied(0.08f)};
}

}  // namespace

Model Machete() {
    // One cross-section of the blade at height y, with its back and its cutting edge given along
    // Z.
    struct Cut {
        float y, spine, edge;
    };
    const Cut cuts[]{{0.07f, -0.016f, 0.022f}, {0.2f, -0.016f, 0.027f},  {0.33f, -0.019f, 0.034f},
                     {0.45f, -0.025f, 0.04f},  {0.53f, -0.032f, 0.032f}, {0.585f, -0.038f, 0.004f},
                     {0.62f, -0.042f, -0.036f}};
    std::vector<Ring> rings;
    for (const auto& [y, spine, edge] : cuts) {
        // The blade keeps its 6 mm thickness for 0.7 of its width and then narrows to nothing. At
        // the lowest cut that point is -0.016 + 0.7 * 0.038 = 0.0106.
        const float grind = Lerp(spine, edge, 0.7f);
        rings.push_back(RingAtY({{-0.003f, spine}, {0.003f, spine}, {0.003f, grind}, {0, edge}, {-0.003f, grind}}, y));
    }
    // Only the ground bevel leans clearly towards +Z, so the test on the normal finds it and
    // leaves the flats and the back as steel. This comes before the tarnish, which it would
    // otherwise paint over.
    Model blade = Loft(rings, kSteel).PaintedBy([](const Face& face) {
        return face.Normal().z > 0.1f ? kChalk : face.colors[0];
    });
    // Tarnish spreads from the guard, where no stone reaches. It is blended by corner, as the faces are long slivers.
    for (Face& face : blade.faces) {
        for (int corner = 0; corner < 3; ++corner) {
            // Runs from 0 at 0.36 m to 1 at 0.02 m. At the lowest cut, 0.07, it is 0.85, which
            // blends in about 0.51 of the rust; at 0.2 it is 0.47, and the blend 0.15.
            const float tarnish = InverseLerp(0.36f, 0.02f, face.corners[corner].y);
            face.colors[corner] = Lerp(face.colors[corner], kRustDark, 0.7f * Square(tarnish));
        }
    }
    const Profile grip{{-0.018f, 0.065f}, {0.02f, 0.065f}, {0.016f, 0},     {0.018f, -0.05f},
                       {0.032f, -0.075f}, {0, -0.085f},    {-0.02f, -0.06f}};
    // The guard spans 0.062 to 0.074 and covers the gap between the grip's end at 0.065 and the
    // blade's start at 0.07. The rivets are 3 mm longer than the grip is thick, so both ends show.
    return {blade, ExtrudeX(grip, 0.028f, kWoodDark, 0.006f),
            BevelBox({0.03f, 0.012f, 0.062f}, 0.004f, kBrass).At(0, 0.068f, 0.004f),
            Cylinder(0.004f, 0.031f, kBrass, 6).Turned(0, 0, 90).At(0, -0.05f, 0).Repeated(3, {0, 0.045f, 0})};
}

Model Colt() {
    // The cylinder is modelled upright about its own axis and is laid along the barrel here.
    return ColtFrame() + ColtCylinder().Turned(90, 0, 0).At(kColtCylinderCenter);
}

Model ColtCylinder() {
    // The brass is 3 mm longer than the steel and so shows at both ends. The dark bars sit about
    // 0.022 from the axis and break through the surface at 0.024.
    return {Cylinder(0.024f, 0.05f, kSteel, 12),
            Cylinder(0.005f, 0.034f, kCharcoal, 4).At(0.0205f, 0.009f, 0).Radial(6),
            Cylinder(0.005f, 0.053f, kBrass, 6).At(0, 0, 0.016f).Radial(6)};
}

Model ColtFrame() {
    constexpr Color kBlued = Color::Hex(0x59616c);
    // Barrel, bore and sight follow the muzzle constant, so moving it moves them together.
    const float bore = kColtMuzzle.y;
    const float muzzle = kColtMuzzle.z;
    const Profile frame{{-0.018f, 0.03f}, {0.092f, 0.034f}, {0.096f, 0.096f},
                        {0.012f, 0.096f}, {-0.004f, 0.07f}, {-0.022f, 0.05f}};
    const Profile grip{{-0.02f, 0.046f},  {0.012f, 0.034f},  {0.012f, 0},
                       {0.008f, -0.052f}, {-0.04f, -0.056f}, {-0.032f, 0.005f}};
    const Profile hammer{{0.012f, 0.07f},  {0.012f, 0.094f},  {-0.004f, 0.098f},
                         {-0.02f, 0.108f}, {-0.016f, 0.094f}, {-0.004f, 0.07f}};
    // The barrel starts 6 mm inside the frame. The dark bore reaches 1 mm past the barrel's end so
    // that the two faces do not coincide, and the sight's foot is sunk 2 mm into the barrel.
    return {ExtrudeX(frame, 0.02f, kBlued, 0.004f),
            ExtrudeX(grip, 0.031f, kWoodDark, 0.007f),
            ExtrudeX(hammer, 0.008f, kCharcoal),
            Rod({0, bore, 0.09f}, {0, bore, muzzle}, 0.011f, kBlued, 8),
            Rod({0, bore, muzzle - 0.01f}, {0, bore, muzzle + 0.001f}, 0.006f, kRubber),
            Rod({0, 0.064f, 0.09f}, {0, 0.064f, 0.185f}, 0.006f, kSteel),
            ExtrudeX({{0, 0}, {0.02f, 0}, {0.017f, 0.013f}, {0.01f, 0.013f}}, 0.003f, kBrass)
                .At(0, bore + 0.009f, muzzle - 0.026f),
            Tube({{0, 0.02f, 0.01f}, {0, 0.002f, 0.028f}, {0, 0.003f, 0.054f}, {0, 0.035f, 0.064f}}, 0.003f, kBrass, 4),
            Tube({{0, 0.034f, 0.032f}, {0, 0.02f, 0.031f}, {0, 0.011f, 0.039f}}, 0.003f, kCharcoal, 4)};
}

Model Fist() {
    // Gloved to the first bend and bare beyond it. The finger curls around the Y axis, leaving
    // room for a grip at the origin.
    const Model finger{Rod({0.032f, 0, 0.012f}, {0.012f, 0, 0.031f}, 0.0115f, kLeather),
                       Tube({{0.014f, 0, 0.03f}, {-0.014f, 0, 0.028f}, {-0.025f, 0, 0.002f}}, 0.0102f, kSkin)};
    // Fingers are 20.5 mm apart but 23 mm thick in the glove, so they close without gaps.
    return {BevelBox({0.036f, 0.088f, 0.088f}, 0.013f, kLeather).Turned(-8, 6, 0).At(0.028f, -0.012f, -0.022f),
            BevelBox({0.05f, 0.07f, 0.044f}, 0.015f, kLeather).At(0.008f, -0.012f, -0.046f),
            finger.At(0, -0.042f, 0).Repeated(4, {0, 0.0205f, 0}),
            Rod({0, 0.012f, -0.05f}, {-0.021f, 0.03f, -0.026f}, 0.015f, kLeather),
            TaperedRod({-0.02f, 0.03f, -0.028f}, {-0.024f, 0.034f, 0.016f}, 0.0125f, 0.01f, kSkin),
            Forearm({0.026f, -0.022f, -0.07f}, {0.17f, -0.2f, -0.42f})};
}

Model OpenHand() {
    const Model finger{Rod({0, -0.018f, 0.02f}, {0, -0.016f, 0.055f}, 0.0115f, kLeather),
                       Tube({{0, -0.016f, 0.05f}, {0, -0.009f, 0.08f}, {0, 0.012f, 0.1f}}, 0.0102f, kSkin)};
    // Each finger is turned before it is moved, so it fans out from its own root.
    const Model fingers{finger.Turned(0, -9, 0).At(-0.028f, 0, 0), finger.At(-0.009f, 0, 0.005f),
                        finger.Turned(0, 6, 0).At(0.011f, 0, 0.003f), finger.Turned(0, 16, 0).At(0.028f, 0, -0.006f)};
    // The palm's upper face lies 1 mm below y = 0, so a thing that stands on that plane appears to
    // rest on the hand, with the fingertips curling up in front of it.
    return {BevelBox({0.092f, 0.034f, 0.1f}, 0.013f, kLeather).At(0, -0.018f, -0.02f), fingers,
            Rod({0.025f, -0.016f, -0.05f}, {0.065f, -0.004f, -0.02f}, 0.016f, kLeather),
            TaperedRod({0.062f, -0.005f, -0.023f}, {0.082f, 0.016f, 0.016f}, 0.013f, 0.01f, kSkin),
            Forearm({0.004f, -0.024f, -0.075f}, {0.12f, -0.2f, -0.45f})};
}

}  // namespace ll::models
