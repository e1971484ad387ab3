#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Rotation.h"

namespace ll {

namespace detail {
class Body;
}

enum class ForceMode {
    Force,           ///< N or N m, over the next step
    Acceleration,    ///< m/s^2 or rad/s^2, over the next step, whatever the mass
    Impulse,         ///< N s or N m s
    VelocityChange,  ///< m/s or rad/s, whatever the mass
};

/// Lets physics move its object, with the colliders on and below it as one solid. Fast bodies never pass through walls.
/// Writing the object's pose, or an ancestor's, puts the body there at once and keeps its velocity.
class RigidBody : public Component {
public:
    float linearDamping = 0;       ///< share of the velocity lost a second
    float angularDamping = 0.05f;  ///< likewise
    float maxAngularSpeed = 20;    ///< rad/s
    bool useGravity = true;
    /// Between steps the object is shown on its way from the last pose but one to the last.
    bool interpolate = false;

    RigidBody();
    ~RigidBody() override;

    /// In kg; 1 at first.
    float Mass() const;
    RigidBody& SetMass(float mass);
    /// A kinematic body follows its object, has no velocity and ignores forces; others bounce off it.
    bool IsKinematic() const;
    RigidBody& SetKinematic(bool kinematic);
    /// In the object's own space. Until it is set, it is the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    RigidBody& SetCenterOfMass(const Vec3& localPoint);
    Point WorldCenterOfMass() const;
    /// About the object's own axes, kg m^2. Until it is set, it follows from the mass and the solid colliders.
    Vec3 Inertia() const;

    /// The pose as of the last step, which an interpolated object lags behind. The setters move the object too.
    Point Position() const;
    Quat Rotation() const;
    void SetPosition(const Point& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Point& position, const Quat& rotation);

    /// Of the centre of mass, m/s.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// About the world's axes, rad/s.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    Vec3 PointVelocity(const Point& point) const;

    /// Every mode takes effect in the next step. The relative forms are in the body's own axes.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Point& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// A body at rest falls asleep and costs nothing until it is touched, pushed or moved. One with wheels never does.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

private:
    friend class detail::Body;

    /// The body, once it has taken over every pending change.
    detail::Body& Synced() const;

    std::unique_ptr<detail::Body> body;
};

}  // namespace ll
