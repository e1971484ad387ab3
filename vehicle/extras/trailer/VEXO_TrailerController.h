#pragma once

#include <vector>

#include "platform/physics/ConfigurableJoint.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_CarController;
class VEXO_Light;
class VEXO_TrailerAttacher;
class WheelCollider;

/// A joint's six motions, kept while the joint itself is let loose.
struct JointRestrictions {
    JointMotion motionX = JointMotion::Free;
    JointMotion motionY = JointMotion::Free;
    JointMotion motionZ = JointMotion::Free;
    JointMotion angularMotionX = JointMotion::Limited;
    JointMotion angularMotionY = JointMotion::Free;
    JointMotion angularMotionZ = JointMotion::Limited;

    void Get(const ConfigurableJoint& joint);
    void Set(ConfigurableJoint& joint) const;
    /// Frees all six of the joint's motions.
    static void Reset(ConfigurableJoint& joint);
};

struct TrailerWheel {
    Ref<WheelCollider> wheelCollider;
    Ref<Object> wheelModel;
    bool steering = false;     ///< turns to follow its own sideways slip
    float maxSteerAngle = 40;  ///< degrees
    Vec3 localPosition;        ///< of the collider when it points straight ahead; taken on first use

    void Torque(float torque) const;
    void Brake(float brakeTorque) const;
};

/// A trailer: a body of its own that a car tows by a joint. The joint pivots at the height of the car's origin, so
/// the joint's anchor belongs at that height too.
class VEXO_TrailerController : public VEXO_GenericComponent {
public:
    Ref<VEXO_CarController> carController;  ///< the towing car
    std::vector<TrailerWheel> trailerWheels;
    Ref<Object> COM;   ///< the centre of mass while hitched
    Ref<Object> legs;  ///< shown while unhitched
    bool isSleeping = false;
    float timer = 0;  ///< s until it may be hitched again
    Ref<VEXO_TrailerAttacher> attacher;
    bool attached = false;  ///< as of the last physics step

    /// Off: the camera fits itself to car and trailer.
    bool manualSetCameraDistanceAndHeight = false;
    float TPSDistance = 20;  ///< m
    float TPSHeight = 6;     ///< m

    float maxAngle = 90;  ///< degrees to the car beyond which it is pushed back
    JointRestrictions jointRestrictions;
    std::vector<Ref<VEXO_Light>> allLights;

    RigidBody& Rigid();
    ConfigurableJoint& Joint();
    /// The middle of its looks as they were at the first call; it moves with the trailer.
    Point CenterPosition();
    /// While the point is at the trailer's origin, reading it moves it to the attacher.
    Object& TrailerConnectionPoint();
    void SetTrailerConnectionPoint(Object* point) { trailerConnectionPoint = point; }

    /// Refused while hitched, and for a second after each hitch and unhitch.
    void AttachTrailer(VEXO_CarController* vehicle);
    void DetachTrailer();
    void GetAllLights();
    /// For builders: sets up the joint and the body, and adds the children that are missing.
    void Reset();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDrawOverlay() override;

private:
    void SetCarsTrailer(VEXO_TrailerController* trailer) const;
    void Connect(RigidBody* body, const Vec3& anchor);
    void LimitAngle();
    void AlignWheels();
    void ResetJoint();

    Ref<RigidBody> rigid;
    Ref<ConfigurableJoint> joint;
    Ref<Object> centerPosition;
    Ref<Object> trailerConnectionPoint;
};

}  // namespace ll
