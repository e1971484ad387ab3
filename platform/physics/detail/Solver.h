#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "platform/physics/detail/Contacts.h"

namespace ll::detail {

/// Hands a step's contacts and joints to Bullet's solver and takes back the velocities and impulses.
class Solver {
public:
    Solver();

    void Solve(double step);

private:
    void AddContacts(const Touch& touch, std::span<Touch::Contact> contacts);
    /// The stand-in of a body; of the immovable world for none.
    btRigidBody& Enlist(Body* body);
    void TakeResults();

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btRigidBody ground{0, nullptr, nullptr};

    std::vector<Body*> bodies;
    std::vector<btCollisionObject*> proxies;
    std::vector<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> manifoldPointers;
    std::vector<btTypedConstraint*> constraints;
};

}  // namespace ll::detail
