#pragma once

#include "platform/core/Object.h"
#include "platform/physics/ConfigurableJoint.h"

namespace ll {

/// A copy of a joint's settings and of where its object sat, from which a repair puts both back.
struct VEXO_Joint {
    Ref<RigidBody> connectedBody;
    Vec3 anchor;
    Vec3 axis;
    JointMotion jointMotionAngularX = JointMotion::Locked;
    JointMotion jointMotionAngularY = JointMotion::Locked;
    JointMotion jointMotionAngularZ = JointMotion::Locked;
    JointMotion jointMotionX = JointMotion::Locked;
    JointMotion jointMotionY = JointMotion::Locked;
    JointMotion jointMotionZ = JointMotion::Locked;
    float linearLimit = 0;
    float lowAngularXLimit = 0;
    float highAngularXLimit = 0;
    float angularYLimit = 0;
    float angularZLimit = 0;
    Vec3 orgLocalPosition;
    Quat orgLocalRotation;
    Ref<Object> orgParent;

    void GetProperties(const ConfigurableJoint& joint);
    /// Also returns the joint's object to its parent and pose, and makes the joint snap back from any stretch.
    void SetProperties(ConfigurableJoint& targetJoint) const;
    /// The six motions alone.
    void SetMotions(ConfigurableJoint& targetJoint) const;

    static void LockPart(ConfigurableJoint& joint);
    static void LoosePart(ConfigurableJoint& joint);
};

}  // namespace ll
