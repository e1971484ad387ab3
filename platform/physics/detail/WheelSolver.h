#pragma once

#include "platform/physics/WheelCollider.h"
#include "platform/physics/detail/Scene.h"
#include "platform/physics/detail/Tyre.h"

namespace ll::detail {

/// Works out the wheels of each body together, after every other force of the step and before contacts and joints.
class WheelSolver {
public:
    WheelSolver();

    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    void NoteReparented() { groupedVersion = 0; }

    /// Adds what the wheels do to each body's `gain`.
    void Solve(double step);

private:
    struct Wheel {
        WheelCollider* collider;
        btVector3 top = kZero;  ///< of the travel
        btVector3 forcePoint = kZero;
        Body* ground = nullptr;  ///< when that is a body that can be pushed
        btVector3 suspensionImpulse = kZero;
        Tyre tyre = {};
    };

    struct Vehicle {
        Body* body;
        std::vector<Wheel> wheels;
    };

    struct GroundHit : SweepHit {
        const Shape* shape;
    };

    void Regroup();
    void SolveVehicle(Vehicle& vehicle, double step) const;
    static void StopWheels(Vehicle& vehicle);
    static void ShareOutMass(Vehicle& vehicle);
    static int SubstepsOf(const Vehicle& vehicle);
    std::optional<GroundHit> FindGround(const Body& body, const WheelCollider& wheel, const btVector3& from,
                                        const btVector3& way) const;
    /// Finds the ground, loads the spring and readies the tyre.
    void Suspend(Body& body, Wheel& wheel, const btMatrix3x3& inverseInertia, double step, double substep) const;
    static double Load(const WheelCollider& wheel, double extension, double closingSpeed, double step);
    static void Publish(Wheel& wheel, double step);

    Scene& scene;
    std::vector<WheelCollider*> colliders;
    std::vector<Vehicle> vehicles;
    unsigned groupedVersion = 0;
};

}  // namespace ll::detail
