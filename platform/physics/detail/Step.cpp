/*
 * Advances the simulation by one fixed step and chooses which poses the objects show around it.
 * Step gathers pushes first, wheels included, turns them into velocity with ApplyGain, lets the
 * solver correct that velocity, and only then limits travel and moves the bodies. True poses are
 * shown before and after a step, and blended ones between steps.
 */
#include "platform/physics/detail/Step.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/detail/ContactCalls.h"
#include "platform/physics/detail/Contacts.h"
#include "platform/physics/detail/JointLink.h"
#include "platform/physics/detail/Scene.h"
#include "platform/physics/detail/Solver.h"
#include "platform/physics/detail/TravelLimiter.h"
#include "platform/physics/detail/WheelSolver.h"

namespace ll::detail {

namespace {

/// How long a body, and all that it touches, must rest before it falls asleep, s.
constexpr double kTimeToSleep = 0.5;

void ShowTruePoses() {
    Scene& scene = Service<Scene>();
    scene.Sync();
    for (Body* body : scene.Bodies()) body->ShowTruePose();
}

void ShowBlendedPoses() {
    Scene& scene = Service<Scene>();
    scene.Sync();
    const double blend = Time::StepBlend();
    for (Body* body : scene.Bodies()) body->ShowBlendedPose(blend);
}

void Integrate(Scene& scene, double step) {
    for (Body* body : scene.Bodies()) {
        if (!body->IsAwake()) continue;
        // Read before Integrate, and restTime is tested again after it: a body sleeps only if it
        // had rested long enough and this step did not reset it. WheelSolver zeroes restTime
        // earlier in the step, so bodies with wheels stay awake here.
        const bool hasRested = body->restTime >= kTimeToSleep;
        body->Integrate(step);
        if (hasRested && body->restTime > 0) body->Sleep();
        scene.NoteChanged(*body);
    }
}

void Step() {
    const double step = Time::StepSize();
    Scene& scene = Service<Scene>();
    Contacts& contacts = Service<Contacts>();
    Joints& joints = Service<Joints>();

    scene.Sync();
    for (Body* body : scene.Bodies()) body->BeginStep(step);
    joints.Prepare();
    contacts.Find();
    Service<WheelSolver>().Solve(step);
    for (Body* body : scene.Bodies()) {
        if (body->IsAwake()) body->ApplyGain(step);
    }
    Service<Solver>().Solve(step);
    Service<TravelLimiter>().PlanTravel(step);
    Integrate(scene, step);
    joints.Project();
    ShowTruePoses();
    Service<ContactCalls>().Deliver(contacts);
}

}  // namespace

void ScheduleSimulation() {
    World::Current().Schedule(Phase::BeforeStep, ShowTruePoses);
    World::Current().Schedule(Phase::Solve, Step);
    World::Current().Schedule(Phase::Interpolate, ShowBlendedPoses);
}

}  // namespace ll::detail
