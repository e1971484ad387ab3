#pragma once

#include <array>

#include "platform/physics/Collider.h"
#include "platform/physics/ParentConstraint.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/core/VEXO_Joint.h"

namespace ll {

enum class DetachablePartType { Hood, Trunk, Door, Bumper_F, Bumper_R, Other };

/// A panel with a body of its own, held to the car by a joint. Hits weaken it until it swings as the joint was set up
/// to, and then until it falls off. Its meshes and colliders go on its children, because it moves itself to the hinge.
class VEXO_DetachablePart : public VEXO_Component {
public:
    /// What a hit counts for, by DetachablePartType: bumpers give way soonest, doors last.
    static constexpr std::array<float, 6> damageMultipliers{1, 1.2f, 0.8f, 1.5f, 1.5f, 1};

    Ref<ConfigurableJoint> joint;
    Ref<RigidBody> rigid;
    VEXO_Joint jointProperties;  ///< the joint as it was set up
    Ref<Object> COM;             ///< optional
    std::vector<Ref<Collider>> partColliders;
    DetachablePartType partType = DetachablePartType::Hood;
    bool lockAtStart = true;
    float strength = 100;
    float orgStrength = 100;  ///< what a repair gives back
    bool isDetachable = true;
    int loosePoint = 50;             ///< the strength from which it swings
    int detachPoint = 0;             ///< the strength at which it falls off
    float deactiveAfterSeconds = 5;  ///< how long it then lies about
    Vec3 addTorqueAfterLoose;        ///< N m for each m/s, as the wind tugs at it
    bool useDamageWeighting = true;  ///< by `partType`, from `damageMultipliers`
    bool broken = false;

    ConfigurableJoint* Joint();
    RigidBody* Rigid();

    void OnCollision(float impulse);
    void OnRepair();
    /// Loosens the part or breaks it off, as its strength says.
    void CheckJoint();

    void OnCreate() override;
    void OnFrame() override;

private:
    void CreatePivot();
    /// What an intact part follows: the car's leaning body, or else the car.
    Object* Carrier();
    void GetJointProperties();
    void Follow(AxisSet translationAxes, AxisSet rotationAxes);
    void BreakOff();
    bool IsLoose() const { return strength <= static_cast<float>(loosePoint); }
    Routine DisablePart(float delay);
    Routine FixInterpolation();

    Ref<ParentConstraint> constraint;
    JobId hiding{};
};

}  // namespace ll
