/*
 * Shapes the body of a figure from lofted eight-sided rings, with boxes for the small parts, each
 * part about its own joint. ChestSection is the one source for the outline of the chest: the bare
 * chest, the clothing layers and ChestFront all read it, so clothes follow the body of any build.
 * The constructor stores the build first, because ChestLayer reads it from the member, and leaves
 * the right shoulder, right hand and weapon empty.
 */
#include "content/models/figures/Anatomy.h"

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"

namespace ll::models::figures {
namespace {

using namespace kit;
using namespace palette;

/// Heights above the waist at which the chest changes its slope.
constexpr float kRibs = 0.3f;
constexpr float kCollarBone = 0.44f;
constexpr float kNape = 0.5f;

/// Half the width and half the depth.
Vec2 ChestSection(const Build& build, float height) {
    const Vec2 waist{build.waist, build.waist * 0.74f};
    const Vec2 ribs{build.shoulders, build.shoulders * 0.64f};
    const Vec2 collar{build.shoulders, build.shoulders * 0.52f};
    // For the default build, a height of 0.15 is halfway to the ribs: half width 0.1775 and half
    // depth about 0.121.
    if (height <= kRibs) return Lerp(waist, ribs, height / kRibs);
    if (height <= kCollarBone) return Lerp(ribs, collar, InverseLerp(kRibs, kCollarBone, height));
    // The neck end is the same for every build, so the head fits broad and narrow shoulders alike.
    return Lerp(collar, Vec2{0.075f, 0.065f}, InverseLerp(kCollarBone, kNape, height));
}

/// Hangs from its joint, with rounded ends that keep a bent joint closed.
Model Limb(float length, float top, float bottom, const Color& color) {
    // Both caps reach past the joints. An upper arm with a top of 0.06 and a bottom of 0.047
    // begins 0.048 above the shoulder and ends 0.028 below the elbow, inside the forearm.
    return Loft(
        {Girth(top * 0.8f, top * 0.55f, top * 0.55f), Girth(0, top, top), Girth(-length * 0.35f, top, top * 1.05f),
         Girth(-length, bottom, bottom), Girth(-length - bottom * 0.6f, bottom * 0.6f, bottom * 0.6f)},
        color);
}

Model Skull(const Color& skin) {
    // The lowest ring is pushed 0.04 forward and the next 0.012, which makes a chin in front of
    // the neck.
    return {Cylinder(0.052f, 0.12f, skin.Shaded(0.88f), 8).At(0, 0.02f, 0),
            Loft({Girth(0.035f, 0.055f, 0.055f, 0.04f), Girth(0.1f, 0.092f, 0.1f, 0.012f), Girth(0.22f, 0.098f, 0.108f),
                  Girth(0.28f, 0.065f, 0.075f)},
                 skin)};
}

Model Fist(const Build& build) {
    const Model fist{BevelBox({0.062f, 0.1f, 0.088f}, 0.016f, build.skin),
                     BevelBox({0.03f, 0.055f, 0.034f}, 0.009f, build.skin).At(-0.022f, 0.008f, 0.046f)};
    // Scaling comes before the move, so thick limbs enlarge the fist but leave its middle at
    // kGrip, where the weapon's joint expects it.
    return fist.Scaled(build.limbs).At(0, -kGrip, 0);
}

Model Boot(const Build& build) {
    // The square root softens the build's thickness: limbs of 1.44 widen the boot by 1.2 only. The
    // legs use the same root and so stay in proportion to it.
    const float width = 0.112f * std::sqrt(build.limbs);
    const Profile side{{-0.075f, -0.07f}, {-0.062f, 0.04f}, {0.055f, 0.04f},
                       {0.09f, -0.005f},  {0.18f, -0.03f},  {0.19f, -0.07f}};
    // The sole's top at -0.066 overlaps the upper, which ends at -0.07, so no gap shows. Its
    // underside is kAnkleHeight below the ankle, which is ground level for a standing figure.
    return {ExtrudeX(side, width, build.boots, 0.014f),
            Block({-width / 2, -kAnkleHeight, -0.08f}, {width / 2, -0.066f, 0.195f}, kRubber)};
}

}  // namespace

Anatomy::Anatomy(const Build& bare) : build(bare) {
    const float waist = build.waist;
    const float limbs = build.limbs;
    // The belt's rings are wider than the trousers at the same heights, so it stands out, and the
    // buckle is centred on the belt's front surface.
    hips = {Loft({Girth(-0.09f, waist * 0.8f, waist * 0.55f), Girth(0, waist * 1.08f, waist * 0.78f),
                  Girth(0.12f, waist * 0.96f, waist * 0.7f)},
                 build.trousers),
            Loft({Girth(0.04f, waist * 1.09f, waist * 0.82f), Girth(0.085f, waist * 1.07f, waist * 0.81f)}, kWoodDark),
            BevelBox({0.06f, 0.052f, 0.02f}, 0.006f, kBrass).At(0, 0.062f, waist * 0.82f)};
    chest = ChestLayer(-0.01f, kNape, 0, build.shirt);
    head = Skull(build.skin);
    arm = Limb(kUpperArm, 0.06f * limbs, 0.047f * limbs, build.upperSleeve);
    forearm = Limb(kGrip - 0.07f, 0.048f * limbs, 0.036f * limbs, build.lowerSleeve) + Fist(build);
    const float legs = std::sqrt(limbs);
    thigh = Limb(kLegBone, 0.088f * legs, 0.066f * legs, build.trousers);
    shin = {Limb(kLegBone - 0.06f, 0.066f * legs, 0.05f * legs, build.trousers.Shaded(0.92f)),
            Loft({Girth(-kLegBone, 0.054f * legs, 0.058f * legs), Girth(-0.27f, 0.064f * legs, 0.068f * legs)},
                 build.boots)};
    foot = Boot(build);
}

Model Anatomy::ChestLayer(float bottom, float top, float thickness, const Color& color) const {
    std::vector<Ring> rings;
    for (const float height : {bottom, kRibs, kCollarBone, top}) {
        // Slope changes outside the layer are dropped, and so is a height equal to the last
        // ring's, which would make a band of no height. From 0.3 to 0.5 this leaves rings at 0.3,
        // 0.44 and 0.5. If bottom is above top, no ring is left.
        if (height < bottom || height > top || (!rings.empty() && height == rings.back().front().y)) continue;
        const Vec2 section = ChestSection(build, height) + thickness;
        rings.push_back(Girth(height, section.x, section.y));
    }
    // Lifting by half the thickness also clears the sloping shoulders, which widening alone covers
    // less well.
    return Loft(rings, color).At(0, thickness / 2, 0);
}

float Anatomy::ChestFront(float height) const {
    // This is the bare body's surface; anything worn over a layer must add that layer's thickness.
    return ChestSection(build, height).y;
}

Model Features(const Color& skin, const Color& brows) {
    // One side only, at positive x; PairedX supplies the other. The pupil is 3 mm further forward
    // than the white, so that it is not hidden in it.
    const Model side{Box({0.034f, 0.018f, 0.01f}, kChalk).At(0.036f, 0.175f, 0.107f),
                     Box({0.016f, 0.018f, 0.01f}, kCharcoal).At(0.033f, 0.175f, 0.11f),
                     Box({0.046f, 0.013f, 0.016f}, brows).Turned(0, 0, -6).At(0.037f, 0.198f, 0.108f),
                     BevelBox({0.02f, 0.05f, 0.034f}, 0.007f, skin.Shaded(0.92f)).At(0.1f, 0.16f, 0)};
    return {side.PairedX(), ExtrudeX({{0.1f, 0.185f}, {0.14f, 0.13f}, {0.1f, 0.12f}}, 0.03f, skin.Shaded(0.93f)),
            Box({0.046f, 0.008f, 0.01f}, skin.Shaded(0.55f)).At(0, 0.093f, 0.108f)};
}

Model Hair(const Color& color) {
    // The lower rings are set back to leave the face free: the first runs from -0.102 to -0.002 in
    // depth. From 0.235 up the rings are centred and cover the whole crown.
    return Loft({Girth(0.09f, 0.085f, 0.05f, -0.052f), Girth(0.19f, 0.106f, 0.07f, -0.048f),
                 Girth(0.235f, 0.106f, 0.117f), Girth(0.297f, 0.07f, 0.08f)},
                color);
}

Ring Girth(float y, float halfWidth, float halfDepth, float forward) {
    constexpr float kFlatShare = 0.56f;
    const float x = halfWidth * kFlatShare;
    const float z = halfDepth * kFlatShare;
    // Every ring has its eight corners in this order, so rings lofted together join corner to
    // corner without a twist.
    const Profile octagon{{halfWidth, z},   {x, halfDepth},   {-x, halfDepth}, {-halfWidth, z},
                          {-halfWidth, -z}, {-x, -halfDepth}, {x, -halfDepth}, {halfWidth, -z}};
    return RingAtY(octagon, y, {0, forward});
}

}  // namespace ll::models::figures
