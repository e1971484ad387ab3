#pragma once

#include <optional>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/Actor.h"

namespace ll::detail {

class Scene;

/// A linear and an angular velocity, or a change of both.
struct Twist {
    btVector3 linear = kZero;
    btVector3 angular = kZero;

    Twist& operator+=(const Twist& other) {
        linear += other.linear;
        angular += other.angular;
        return *this;
    }
    Twist operator-(const Twist& other) const { return {linear - other.linear, angular - other.angular}; }
    Twist operator*(double factor) const { return {linear * factor, angular * factor}; }
};

/// The state behind a RigidBody. Its pose is the truth; the object only shows it, and not always the latest.
class Body : public Actor {
public:
    explicit Body(RigidBody& owner);

    static Body& Of(const RigidBody& component) { return *component.body; }

    Object& Owner() const { return component.Owner(); }
    bool IsLive() const { return scene != nullptr; }
    bool IsDynamic() const { return !kinematic; }
    /// Physics moves it in this step.
    bool IsAwake() const { return !kinematic && !sleeping && !IsLost(); }

    void Enable();
    void Disable();
    void SetKinematic(bool isKinematic);
    void Sleep();
    /// Keeps its time at rest, so that bodies that wake each other can still fall asleep together.
    void Rouse();
    void WakeUp();

    // Keeping body and object in agreement.

    void NoteMoved();
    void NoteShapesChanged() { massIsStale = true; }
    /// Takes over a pose that someone else gave the object.
    void Refresh();
    /// Takes the object's whole pose, changed or not.
    void FollowObject();
    void RefreshMass();
    void ShowTruePose();
    void ShowBlendedPose(double blend);
    /// The object has been put somewhere for show only.
    void AcceptShownPose();

    // Dynamics.

    const btTransform& Pose() const { return pose; }
    btVector3 Center() const { return pose * localCenter; }
    btTransform CenterPose() const { return btTransform(pose.getBasis(), Center()); }
    void SetCenterPose(const btTransform& centerPose);
    btVector3 PointVelocity(const btVector3& point) const;
    btMatrix3x3 InverseInertia() const;
    /// What an impulse at a point does to it.
    Twist ResponseTo(const btVector3& impulse, const btVector3& point) const;

    void BeginStep(double step);
    /// Adds `gain` to the velocity, and damps it.
    void ApplyGain(double step);
    /// Moves by `travel` and turns by the angular velocity.
    void Integrate(double step);
    /// Copies the state into `proxy`.
    void LoadProxy();

    RigidBody& component;
    double mass = 1;
    std::optional<Vec3> chosenCenter;
    btVector3 localCenter = kZero;
    btVector3 inertia{1, 1, 1};

    Twist velocity;
    Twist gain;          ///< what the forces so far add to the velocity in the next step
    Twist lastReaction;  ///< what contacts and joints added in the last one
    btVector3 travel = kZero;
    bool sleeping = false;
    double restTime = 0;
    /// Bodies that a joint ties it to, as of this step.
    std::vector<const Body*> partners;
    /// Stands for it in Bullet's solver.
    btRigidBody proxy{0, nullptr, nullptr};

private:
    /// Fallen so far that nothing can bring it back.
    bool IsLost() const { return pose.getOrigin().y() < kAbyss; }
    void NoteTeleported();
    void Show(const btTransform& shown);
    void RememberShownPose();

    static constexpr double kAbyss = -1000;

    Scene* scene = nullptr;
    bool kinematic = false;
    btTransform pose = btTransform::getIdentity();
    btTransform previousPose = btTransform::getIdentity();
    Point shownPosition;
    Quat shownRotation;
    bool showsTruePose = true;
    bool isMoving = false;  ///< the last step moved it
    bool queued = false;
    bool massIsStale = true;
};

inline bool IsDynamic(const Actor& actor) {
    return actor.body && actor.body->IsDynamic();
}

}  // namespace ll::detail
