#pragma once

#include "content/kit/Model.h"
#include "content/models/Figures.h"

namespace ll::models::figures {

// All figures share one skeleton, 1.8 m tall, so that they can share clips. Each is scaled as a whole.
inline constexpr float kAnkleHeight = 0.09f;
inline constexpr float kLegBone = 0.42f;  ///< thigh and shin alike
inline constexpr float kHipHeight = kAnkleHeight + 2 * kLegBone;
inline constexpr float kWaistAboveHips = 0.09f;
inline constexpr float kShoulderAboveWaist = 0.41f;
inline constexpr float kNeckAboveWaist = 0.5f;
inline constexpr float kUpperArm = 0.29f;
/// From the elbow to the middle of the fist.
inline constexpr float kGrip = 0.31f;

/// What tells one bare figure from another.
struct Build {
    float shoulders = 0.2f;  ///< half the width of the chest, m
    float waist = 0.155f;    ///< half its width, m
    float limbs = 1;         ///< thickness factor
    Color skin;
    Color shirt;
    Color upperSleeve;
    Color lowerSleeve;
    Color trousers;
    Color boots;
};

/// One model a joint, each about its joint. The limbs are the right ones; the left ones are their mirror images.
struct Anatomy {
    explicit Anatomy(const Build& bare);

    /// A layer of clothing over the chest between two heights above the waist, this much thicker than the body.
    kit::Model ChestLayer(float bottom, float top, float thickness, const Color& color) const;
    /// Where the front of the chest is at a height above the waist.
    float ChestFront(float height) const;

    Build build;
    kit::Model hips, chest, head, arm, forearm, thigh, shin, foot;
    /// Only on the right side.
    kit::Model rightShoulder, rightHand;
    /// In the right fist, about the middle of the grip; a joint of its own, so that a hand can let it go.
    kit::Model weapon;
};

/// Eyes, brows, nose, mouth and ears for the bare head.
kit::Model Features(const Color& skin, const Color& brows);
/// Covers the top and the back of the head.
kit::Model Hair(const Color& color);
/// An eight-sided ring of this half width and half depth, for lofting bodies and clothes.
std::vector<Vec3> Girth(float y, float halfWidth, float halfDepth, float forward = 0);

Anatomy Dressed(Figure figure);
float ScaleOf(Figure figure);

}  // namespace ll::models::figures
