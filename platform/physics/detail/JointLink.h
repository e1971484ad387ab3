#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/detail/Body.h"

namespace ll::detail {

/// An enabled ConfigurableJoint as the simulation holds it.
class JointLink {
public:
    explicit JointLink(ConfigurableJoint& owner);
    ~JointLink();
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;

    /// Reads the joint's fields and has the two bodies wake and sleep together. The rest holds for this step only.
    void Prepare();
    bool IsAtWork() const;
    Body* Own() const { return own; }
    Body* Connected() const { return connected; }
    btTypedConstraint& Constraint(btRigidBody& connectedProxy, btRigidBody& ownProxy);
    void Project();

private:
    using Motions = std::array<JointMotion, 6>;

    /// What the frames were worked out from.
    struct Mounting {
        Handle connectedBody;
        Vec3 axis;
        Vec3 secondaryAxis;
        bool inWorldSpace = false;

        bool operator==(const Mounting&) const = default;
    };

    void UpdateFrames();
    btTransform ConnectedPose() const;
    /// Where this body's end of the joint is, seen from the other end.
    btTransform Offset() const;
    void ShareWakefulness();
    void ApplyLimits();

    ConfigurableJoint& joint;
    Ref<RigidBody> ownComponent;
    Body* own = nullptr;  ///< null while the joint is slack
    Body* connected = nullptr;
    std::optional<Mounting> mounting;
    Vec3 mountedAnchor;
    Motions motions{};
    /// In the two objects' spaces.
    btTransform ownFrame;
    btTransform connectedFrame;
    btTransform lastHeldPose = btTransform::getIdentity();  ///< of a kinematic connected body
    std::optional<btGeneric6DofSpring2Constraint> constraint;
};

class Joints {
public:
    void Add(JointLink& link) { links.push_back(&link); }
    void Remove(JointLink& link) { std::erase(links, &link); }
    const std::vector<JointLink*>& Links() const { return links; }

    void Prepare() const {
        for (JointLink* link : links) link->Prepare();
    }

    void Project() const {
        for (JointLink* link : links) link->Project();
    }

private:
    std::vector<JointLink*> links;
};

}  // namespace ll::detail
