/*
 * Ties a joint component to its two bodies for one step at a time. Prepare runs first: it decides
 * whether the joint holds at all, stores the bodies in own and connected, and works out the
 * joint's frame in each object's space. IsAtWork, Constraint and Project rely on those results,
 * and a null own marks a slack joint. Constraint turns the frames and limits into Bullet's
 * six-axis constraint, while Project moves the own body straight to where the joint wants it.
 * Without a connected body the joint is held to the world.
 */
#include "platform/physics/detail/JointLink.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace ll::detail {

namespace {

// In motions, 0 to 2 are shifts along the axes and 3 to 5 turns about them, so this is also the
// number of shifts.
constexpr int kFirstAngle = 3;
/// The share of its error that a joint makes up in a step.
constexpr double kErrorReduction = 0.4;
/// Anchors that are far apart, as when a trailer is hitched askew, are drawn together no faster than this, m/s.
constexpr double kMaxCorrectionSpeed = 2;

// The columns are the joint's axes: x along axis, z square to both given vectors, y completing
// them. Axis (1, 0, 0) with secondary axis (0, 1, 0) gives the identity.
btMatrix3x3 BasisOf(const Vec3& axis, const Vec3& secondaryAxis) {
    const btVector3 x = Wide(axis).safeNormalize();
    btVector3 z = x.cross(Wide(secondaryAxis));
    // A secondary axis that is zero or parallel to x gives no z, so a direction well away from x
    // stands in.
    if (z.length2() < SIMD_EPSILON) z = x.cross(Wide(std::abs(x.y()) < SIMDSQRT12 ? kUp : kForward));
    z.normalize();
    return btMatrix3x3(x, z.cross(x), z).transpose();
}

bool AreAll(std::span<const JointMotion> motions, JointMotion wanted) {
    return std::ranges::all_of(motions, [wanted](JointMotion motion) { return motion == wanted; });
}

/// Of three angles the middle one cannot pass 90 degrees, so that place goes to the most restricted.
RotateOrder OrderFor(JointMotion x, JointMotion y, JointMotion z) {
    // A smaller JointMotion counts as more restricted, and ties go to y, then x. With only x
    // locked the order is RO_ZXY, x in the middle.
    if (y <= x && y <= z) return RO_XYZ;
    return x <= z ? RO_ZXY : RO_XZY;
}

/// Bullet takes a range that runs backwards as no limit.
std::pair<double, double> RangeOf(JointMotion motion, double low, double high) {
    // Sorting keeps a negative limit from turning into no limit: 0.5 to -0.5 becomes -0.5 to 0.5.
    if (motion == JointMotion::Limited) return {std::min(low, high), std::max(low, high)};
    return motion == JointMotion::Locked ? std::pair{0.0, 0.0} : std::pair{1.0, -1.0};
}

}  // namespace

JointLink::JointLink(ConfigurableJoint& owner) : joint(owner), ownComponent(owner.Owner().Get<RigidBody>()) {
    Service<Joints>().Add(*this);
}

JointLink::~JointLink() {
    Service<Joints>().Remove(*this);
    if (ownComponent) ownComponent->WakeUp();
}

void JointLink::Prepare() {
    const bool wasTaut = std::exchange(own, nullptr) != nullptr;
    connected = joint.connectedBody ? &Body::Of(*joint.connectedBody) : nullptr;
    if (!ownComponent || !Body::Of(*ownComponent).IsLive()) return;
    // An empty connectedBody otherwise means the world. The handle kept from the last mounting
    // tells a joint whose body was destroyed, which must go slack instead.
    const bool wasOnDestroyedBody =
        mounting && mounting->connectedBody != Handle{} && !mounting->connectedBody.IsAlive();
    const bool hasLostHold = connected ? !connected->IsLive() : wasOnDestroyedBody;
    if (hasLostHold || joint.connectedBody.Get() == ownComponent.Get()) {
        if (wasTaut) ownComponent->WakeUp();
        return;
    }

    own = &Body::Of(*ownComponent);
    const Motions wanted{joint.xMotion,        joint.yMotion,        joint.zMotion,
                         joint.angularXMotion, joint.angularYMotion, joint.angularZMotion};
    if (std::exchange(motions, wanted) != wanted) own->WakeUp();
    UpdateFrames();
    if (!connected) return;
    own->partners.push_back(connected);
    connected->partners.push_back(own);
    if (!AreAll(motions, JointMotion::Free)) ShareWakefulness();
}

bool JointLink::IsAtWork() const {
    return own && (own->IsAwake() || (connected && connected->IsAwake())) && !AreAll(motions, JointMotion::Free);
}

btTransform JointLink::ConnectedPose() const {
    return connected ? connected->Pose() : btTransform::getIdentity();
}

btTransform JointLink::Offset() const {
    return (ConnectedPose() * connectedFrame).inverseTimes(own->Pose() * ownFrame);
}

void JointLink::UpdateFrames() {
    const Mounting wanted{connected ? connected->component.GetHandle() : Handle{}, joint.axis, joint.secondaryAxis,
                          joint.configuredInWorldSpace};
    // An empty mounting differs from any value, so the first pass counts as a remount.
    const bool isRemounted = std::exchange(mounting, wanted) != wanted;
    const bool isAnchorMoved = std::exchange(mountedAnchor, joint.anchor) != joint.anchor;
    const btVector3 connectedScale = connected ? Wide(connected->Owner().Scale()) : btVector3(1, 1, 1);
    const auto toConnected = [this] { return ConnectedPose().inverseTimes(own->Pose()) * ownFrame; };

    ownFrame.setOrigin(Wide(joint.anchor * own->Owner().Scale()));
    if (isRemounted) {
        const btMatrix3x3 basis = BasisOf(joint.axis, joint.secondaryAxis);
        ownFrame.setBasis(joint.configuredInWorldSpace ? own->Pose().getBasis().transposeTimes(basis) : basis);
        // The bodies' present relative turn becomes the joint's zero angle.
        connectedFrame.setBasis(toConnected().getBasis());
        constraint.reset();
    }
    // Done only on these changes, since doing it each step would move the anchor along with any
    // drift and leave nothing to correct. The anchor is stored unscaled: 4 m at scale 2 is kept as
    // 2.
    if (joint.autoConfigure && (isRemounted || isAnchorMoved)) {
        joint.connectedAnchor = ToPoint(toConnected().getOrigin() / connectedScale);
    }
    connectedFrame.setOrigin(Wide(joint.connectedAnchor) * connectedScale);
}

void JointLink::ShareWakefulness() {
    if (!connected->IsDynamic()) {
        const btTransform held = connected->Pose();
        // A connected body that is not dynamic wakes this one only when its pose has changed.
        if (std::exchange(lastHeldPose, held) == held) return;
        own->WakeUp();
    } else if (own->IsAwake() || connected->IsAwake()) {
        own->Rouse();
        connected->Rouse();
        // The smaller value counts for both, so the two stay in step: 0.4 and 0.1 both become 0.1.
        if (own->IsDynamic()) own->restTime = connected->restTime = std::min(own->restTime, connected->restTime);
    }
}

btTypedConstraint& JointLink::Constraint(btRigidBody& connectedProxy, btRigidBody& ownProxy) {
    const btTransform frameA = PoseAt(connected ? -connected->localCenter : kZero) * connectedFrame;
    const btTransform frameB = PoseAt(-own->localCenter) * ownFrame;
    if (!constraint) constraint.emplace(connectedProxy, ownProxy, frameA, frameB);
    constraint->getFrameOffsetA() = frameA;
    constraint->getFrameOffsetB() = frameB;
    ApplyLimits();
    return *constraint;
}

void JointLink::ApplyLimits() {
    // Bullet measures the angles the other way round.
    const std::array<std::pair<double, double>, 6> limits{{
        {-joint.linearLimit, joint.linearLimit},
        {-joint.linearLimit, joint.linearLimit},
        {-joint.linearLimit, joint.linearLimit},
        {-joint.highAngularXLimit * kDegToRad, -joint.lowAngularXLimit * kDegToRad},
        {-joint.angularYLimit * kDegToRad, joint.angularYLimit * kDegToRad},
        {-joint.angularZLimit * kDegToRad, joint.angularZLimit * kDegToRad},
    }};
    const double gap = Offset().getOrigin().length();
    const bool isHeld = AreAll(std::span(motions).first(kFirstAngle), JointMotion::Locked);
    // Bullet corrects at about share * gap / step, so this share caps the speed. With a 0.02 s
    // step, a 1 m gap gets 0.04, and below 0.1 m kErrorReduction is the smaller. Where an axis may
    // move, a gap is no error.
    const double gentlest = isHeld && gap > 0 ? kMaxCorrectionSpeed * Time::StepSize() / gap : kErrorReduction;
    for (int axis = 0; axis < std::ssize(limits); ++axis) {
        const auto [low, high] = RangeOf(motions[axis], limits[axis].first, limits[axis].second);
        constraint->setLimit(axis, low, high);
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, std::min(kErrorReduction, gentlest), axis);
    }
    constraint->setRotationOrder(OrderFor(joint.angularXMotion, joint.angularYMotion, joint.angularZMotion));
}

void JointLink::Project() {
    if (joint.projectionMode == JointProjection::None || !IsAtWork() || !own->IsAwake()) return;
    btTransform offset = Offset();

    btVector3 error = kZero;
    for (int axis = 0; axis < kFirstAngle; ++axis) {
        // Shifts along limited and free axes are left alone.
        if (motions[axis] == JointMotion::Locked) error[axis] = offset.getOrigin()[axis];
    }
    if (error.length() > joint.projectionDistance) offset.getOrigin() -= error;
    const bool isRigid = AreAll(std::span(motions).subspan(kFirstAngle), JointMotion::Locked);
    if (isRigid && offset.getRotation().getAngleShortestPath() > joint.projectionAngle * kDegToRad) {
        offset.getBasis().setIdentity();
    }
    // Offset in reverse: from the corrected offset back to the object's pose, then on to its
    // centre of mass.
    own->SetCenterPose(ConnectedPose() * connectedFrame * offset * ownFrame.inverse() * PoseAt(own->localCenter));
}

}  // namespace ll::detail
