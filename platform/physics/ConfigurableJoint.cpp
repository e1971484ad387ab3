/*
 * Keeps a JointLink for as long as the joint is enabled, and fixes the connected anchor when
 * automatic placing ends.
 */
#include "platform/physics/ConfigurableJoint.h"

#include "platform/physics/detail/JointLink.h"

namespace ll {

ConfigurableJoint::ConfigurableJoint() = default;
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    // Only going from on to off overwrites the anchor, so call SetConnectedAnchor after that;
    // switching off again keeps its point.
    if (autoConfigure && !automatic) {
        const Point place = Owner().TransformPoint(anchor);
        connectedAnchor = connectedBody ? Point(connectedBody->Owner().InverseTransformPoint(place)) : place;
    }
    autoConfigure = automatic;
}

void ConfigurableJoint::OnCreate() {
    if (!Owner().Get<RigidBody>()) Owner().Add<RigidBody>();
}

void ConfigurableJoint::OnEnable() {
    link = std::make_unique<detail::JointLink>(*this);
}

void ConfigurableJoint::OnDisable() {
    link.reset();
}

}  // namespace ll
