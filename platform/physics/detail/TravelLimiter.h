#pragma once

#include "platform/physics/detail/Scene.h"

namespace ll::detail {

/// Keeps fast bodies from passing through things: a body that would hit something within the step travels only up to
/// it, with its velocity intact. The next step finds the contact, so the whole impact arrives as one impulse.
class TravelLimiter {
public:
    TravelLimiter();

    /// Sets the `travel` of every body that is awake.
    void PlanTravel(double step);

private:
    void Limit(Body& body, Actor& other);
    /// The share of `motion` that the shape can make before it hits a gathered piece.
    double FreeShare(const Shape& shape, const btVector3& motion) const;

    Scene& scene;
    std::vector<Convex> pieces;
};

}  // namespace ll::detail
