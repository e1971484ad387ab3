#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

namespace ll {

namespace detail {
class NavWorld;
}

enum class ObstacleAvoidance { None, HighQuality };

/// Plans a way over the navigation mesh and walks its object along it, once a frame after the routines. The object's
/// origin is at the feet; moving it by hand moves the agent. With no mesh under it, it stands still and has no path.
class NavAgent : public Component {
public:
    float speed = 3.5f;          ///< m/s
    float acceleration = 8;      ///< m/s^2
    float angularSpeed = 120;    ///< degrees a second
    float stoppingDistance = 0;  ///< m short of the path's end
    float radius = 0.5f;         ///< m kept between it and other agents
    float height = 2;            ///< m; agents farther apart in height pass each other
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::HighQuality;
    bool updatePosition = true;  ///< off: only the simulated position moves
    bool updateRotation = true;

    /// The way is planned later in the frame. Cheap to call every frame.
    void SetDestination(const Point& target);
    /// The agent's own position while it has none.
    Point Destination() const;
    /// A new destination is waiting to be planned.
    bool PathPending() const { return pathPending; }
    bool HasPath() const { return !corners.empty(); }
    /// From the agent's position to the path's end; empty without a path.
    std::span<const Point> PathCorners() const { return corners; }
    /// Along the path; exactly 0 on arrival and without a path.
    float RemainingDistance() const;
    const Vec3& Velocity() const { return velocity; }

    /// Moves the simulated position.
    void SetNextPosition(const Point& point);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::NavWorld;

    void Advance(float delta);
    void Plan();
    void Walk(float delta);
    Vec3 Separation() const;
    /// Brings the position onto the mesh; false when there is none.
    bool Settle();
    void PlaceObject(float delta);

    Point position;
    Point placedAt;  ///< where the object was left, to notice a move by hand
    Vec3 velocity;
    std::optional<Point> destination;
    std::optional<Point> plannedDestination;
    std::vector<Point> corners;
    bool pathPending = false;
    bool displaced = false;      ///< moved off its path since that was planned
    unsigned plannedLayout = 0;  ///< which set of placed tiles the path was planned on
};

}  // namespace ll
