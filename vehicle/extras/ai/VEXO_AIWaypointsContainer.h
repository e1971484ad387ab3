#pragma once

#include <vector>

#include "platform/physics/Physics.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// Marks its object as one place on an AI driver's loop.
class VEXO_Waypoint : public VEXO_GenericComponent {};

/// A closed loop for AI drivers, made of the waypoints below this object.
class VEXO_AIWaypointsContainer : public VEXO_GenericComponent {
public:
    std::vector<Ref<VEXO_Waypoint>> waypoints;  ///< the last leads back to the first
    int smoothingSubdivisions = 5;
    float groundOffset = 1;            ///< m
    float raycastStartHeight = 0.15f;  ///< m; the ground is looked for this far above and below a waypoint
    LayerMask groundLayerMask = kDefaultRaycastLayers;

    /// Lists them depth first, inactive ones included.
    void GetAllWaypoints();
    /// For builders: replaces the waypoints with `smoothingSubdivisions` times as many on a curve through them.
    void SmoothWaypoints();
    /// For builders: lifts every waypoint that lies at the ground to `groundOffset` above it.
    void PlaceWaypointsAboveGround();

    void OnCreate() override { GetAllWaypoints(); }
    void OnDrawOverlay() override;

private:
    static Point CatmullRom(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t);
};

}  // namespace ll
