/*
 * Takes a snapshot of a joint and of its object's place in the hierarchy, and writes it back
 * later. GetProperties has to run while the joint is still intact, since SetProperties writes
 * whatever the fields hold. LockPart and LoosePart work without a snapshot and change the motions,
 * which SetMotions can then restore.
 */
#include "vehicle/core/VEXO_Joint.h"

namespace ll {

void VEXO_Joint::GetProperties(const ConfigurableJoint& joint) {
    connectedBody = joint.connectedBody;
    anchor = joint.anchor;
    axis = joint.axis;
    jointMotionAngularX = joint.angularXMotion;
    jointMotionAngularY = joint.angularYMotion;
    jointMotionAngularZ = joint.angularZMotion;
    jointMotionX = joint.xMotion;
    jointMotionY = joint.yMotion;
    jointMotionZ = joint.zMotion;
    linearLimit = joint.linearLimit;
    lowAngularXLimit = joint.lowAngularXLimit;
    highAngularXLimit = joint.highAngularXLimit;
    angularYLimit = joint.angularYLimit;
    angularZLimit = joint.angularZLimit;
    // The pose is relative to the parent, so it has a meaning only together with orgParent.
    orgLocalPosition = joint.Owner().LocalPosition();
    orgLocalRotation = joint.Owner().LocalRotation();
    orgParent = joint.Owner().Parent();
}

void VEXO_Joint::SetProperties(ConfigurableJoint& targetJoint) const {
    // The parent comes first: the stored pose is local to it and would put the object elsewhere
    // under another one.
    targetJoint.Owner().SetParent(orgParent);
    targetJoint.Owner().SetLocalPose(orgLocalPosition, orgLocalRotation);
    targetJoint.connectedBody = connectedBody;
    targetJoint.anchor = anchor;
    targetJoint.axis = axis;
    SetMotions(targetJoint);
    targetJoint.linearLimit = linearLimit;
    targetJoint.lowAngularXLimit = lowAngularXLimit;
    targetJoint.highAngularXLimit = highAngularXLimit;
    targetJoint.angularYLimit = angularYLimit;
    targetJoint.angularZLimit = angularZLimit;
    // Projection is not part of the snapshot. It is set the same way for every joint, with no
    // tolerance in angle or distance.
    targetJoint.projectionMode = JointProjection::PositionAndRotation;
    targetJoint.projectionAngle = 0;
    targetJoint.projectionDistance = 0;
}

void VEXO_Joint::SetMotions(ConfigurableJoint& targetJoint) const {
    targetJoint.angularXMotion = jointMotionAngularX;
    targetJoint.angularYMotion = jointMotionAngularY;
    targetJoint.angularZMotion = jointMotionAngularZ;
    targetJoint.xMotion = jointMotionX;
    targetJoint.yMotion = jointMotionY;
    targetJoint.zMotion = jointMotionZ;
}

void VEXO_Joint::LockPart(ConfigurableJoint& joint) {
    joint.SetLinearMotions(JointMotion::Locked);
    joint.SetAngularMotions(JointMotion::Locked);
}

void VEXO_Joint::LoosePart(ConfigurableJoint& joint) {
    joint.SetLinearMotions(JointMotion::Free);
    joint.SetAngularMotions(JointMotion::Free);
}

}  // namespace ll
