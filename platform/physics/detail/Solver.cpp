/*
 * Gathers a step's working contacts and joints into Bullet's form, solves them together and writes
 * the outcome back to the bodies and contacts. Bodies take part through their proxies, and a
 * shared ground stands in where there is no body. The lists are filled afresh by each Solve and
 * must stay put until the results are taken, because they are reached by pointer.
 */
#include "platform/physics/detail/Solver.h"

#include "platform/core/World.h"
#include "platform/physics/detail/JointLink.h"

namespace ll::detail {

namespace {

bool IsAwake(const Shape* shape) {
    return shape->GetBody() && shape->GetBody()->IsAwake();
}

}  // namespace

Solver::Solver() {
    settings.m_numIterations = 12;
    settings.m_leastSquaresResidualThreshold = 1e-10;
    settings.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Every overlap is undone by moving, not by speed, so that nothing is shot out of a wall.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_splitImpulseTurnErp = 1;
    settings.m_linearSlop = 0.001;                // m
    settings.m_restitutionVelocityThreshold = 1;  // m/s
}

void Solver::Solve(double step) {
    bodies.clear();
    proxies.clear();
    manifolds.clear();
    manifoldPointers.clear();
    constraints.clear();

    Contacts& contacts = Service<Contacts>();
    for (const Touch& touch : contacts.Current()) {
        // One side must be awake, so a sleeping pile adds nothing to the solve.
        const bool isAtWork = touch.isFresh && touch.carriesForce && std::ranges::any_of(touch.shapes, IsAwake);
        if (isAtWork) AddContacts(touch, contacts.ContactsOf(touch));
    }
    for (JointLink* link : Service<Joints>().Links()) {
        if (!link->IsAtWork()) continue;
        btRigidBody& connected = Enlist(link->Connected());
        constraints.push_back(&link->Constraint(connected, Enlist(link->Own())));
    }
    for (Body* body : Service<Scene>().Bodies()) {
        // Cleared ahead of the early return, so that a body which meets nothing does not keep an
        // old reaction.
        if (body->IsAwake()) body->lastReaction = {};
    }
    if (bodies.empty()) return;

    // Pointers are taken once the list is complete, because growing it can move the manifolds.
    for (btPersistentManifold& manifold : manifolds) manifoldPointers.push_back(&manifold);
    settings.m_timeStep = step;
    solver.solveGroup(proxies.data(), static_cast<int>(proxies.size()), manifoldPointers.data(),
                      static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                      settings, nullptr, nullptr);
    TakeResults();
}

void Solver::AddContacts(const Touch& touch, std::span<Touch::Contact> contacts) {
    const auto [a, b] = touch.shapes;
    const btRigidBody& proxyA = Enlist(a->GetBody());
    const btRigidBody& proxyB = Enlist(b->GetBody());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        // A full manifold would drop a point to take another, so at a size of four, six contacts
        // become one manifold of four and one of two.
        if (i % MANIFOLD_CACHE_SIZE == 0) manifolds.emplace_back(&proxyA, &proxyB, 0, kContactOffset, BT_LARGE_FLOAT);
        Touch::Contact& contact = contacts[i];
        btManifoldPoint point(kZero, kZero, contact.normal, contact.distance);
        point.m_positionWorldOnA = contact.point + contact.normal * contact.distance;
        point.m_positionWorldOnB = contact.point;
        point.m_combinedFriction = (a->Material().friction + b->Material().friction) / 2;
        point.m_combinedRestitution = (a->Material().bounciness + b->Material().bounciness) / 2;
        // The impulse kept on the contact is the warm start for this solve.
        point.m_appliedImpulse = contact.impulse;
        // Leads TakeResults back to the contact, which must not move before then.
        point.m_userPersistentData = &contact;
        manifolds.back().addManifoldPoint(point);
    }
}

// A body that is not awake gets its proxy loaded but is not listed, so it takes part without
// receiving a new velocity.
btRigidBody& Solver::Enlist(Body* body) {
    if (!body) return ground;
    if (std::ranges::count(bodies, body) > 0) return body->proxy;
    body->LoadProxy();
    if (body->IsAwake()) {
        bodies.push_back(body);
        proxies.push_back(&body->proxy);
    }
    return body->proxy;
}

void Solver::TakeResults() {
    for (const btPersistentManifold& manifold : manifolds) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            static_cast<Touch::Contact*>(point.m_userPersistentData)->impulse = point.m_appliedImpulse;
        }
    }
    for (Body* body : bodies) {
        const Twist solved{body->proxy.getLinearVelocity(), body->proxy.getAngularVelocity()};
        // Must precede the overwrite: 3 m/s before and 2 m/s after leave a reaction of -1 m/s.
        body->lastReaction = solved - body->velocity;
        body->velocity = solved;
        body->SetCenterPose(body->proxy.getWorldTransform());
    }
}

}  // namespace ll::detail
