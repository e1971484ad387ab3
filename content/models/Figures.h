#pragma once

#include "platform/animation/Animator.h"

namespace ll::models {

enum class Figure {
    Brute,    ///< the slow and tough enemy, 2.1 m
    Drifter,  ///< the enemy in between, 1.8 m
    Runner,   ///< the quick and frail enemy, 1.65 m
    Trader,
    Leader,
    Farmer,
    Baker,
    Mechanic,
    Driver
};

/// Builds a jointed figure as a child of `parent`, feet at its origin and facing +Z, and returns the animator on that
/// child with the figure's own controller (FigureAnimations.h). It has no colliders. The driver sits instead, with
/// the origin under the hips on the seat's cushion and the hands on a wheel 0.5 m ahead.
Animator& AddFigure(Object& parent, Figure figure);

}  // namespace ll::models
