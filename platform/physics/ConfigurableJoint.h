#pragma once

#include <memory>

#include "platform/physics/RigidBody.h"

namespace ll {

namespace detail {
class JointLink;
}

enum class JointMotion { Locked, Limited, Free };
enum class JointProjection { None, PositionAndRotation };

/// Ties its object's RigidBody to another body, or to the world. The two do not collide with each other.
///
/// The joint's X axis is `axis`, its Y axis is nearest to `secondaryAxis`. Angles count from how the bodies stand at
/// the first step after `connectedBody` or an axis has changed. While the connected body is inactive, and once it is
/// destroyed, the joint is slack. All fields may be changed at any time.
class ConfigurableJoint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< null: the world
    Vec3 anchor;                   ///< in this object's space
    Vec3 axis = kRight;
    Vec3 secondaryAxis = kUp;
    bool configuredInWorldSpace = false;  ///< the two axes are the world's rather than this object's

    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;

    float linearLimit = 0;        ///< m either way along each limited axis
    float lowAngularXLimit = 0;   ///< degrees that this body turns about X; positive about kRight is nose down
    float highAngularXLimit = 0;  ///< degrees
    float angularYLimit = 0;      ///< degrees either way
    float angularZLimit = 0;      ///< degrees either way

    /// Snaps this body back when its locked motions are off by more than the distance (m) or the angle (degrees).
    JointProjection projectionMode = JointProjection::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180;

    ConfigurableJoint();
    ~ConfigurableJoint() override;

    void SetLinearMotions(JointMotion motion) { xMotion = yMotion = zMotion = motion; }
    void SetAngularMotions(JointMotion motion) { angularXMotion = angularYMotion = angularZMotion = motion; }

    /// On at first: the connected anchor is wherever `anchor` lies when the joint is made.
    /// Switching it off keeps the place where `anchor` lies at that moment.
    void SetAutoConfigureConnectedAnchor(bool automatic);
    /// In the connected body's space, or the world's without one. Counts only with the automatic setting off.
    void SetConnectedAnchor(const Vec3& point) { connectedAnchor = point; }

    /// Adds a RigidBody when the object has none.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::JointLink;

    bool autoConfigure = true;
    Point connectedAnchor;
    std::unique_ptr<detail::JointLink> link;  ///< only while enabled
};

}  // namespace ll
