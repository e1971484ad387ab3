/*
 * Runs the game one frame at a time and owns the services that do the work. RunFrame goes through
 * a fixed order of scheduled systems, component hooks and scheduler jobs, and leaves queued
 * destruction and scene changes to the end. Services are made on first use and torn down newest
 * first, once the objects are gone.
 */
#include "platform/core/World.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/detail/Clock.h"
#include "platform/core/detail/HookLists.h"
#include "platform/core/detail/SceneGraph.h"
#include "platform/core/detail/SceneLoader.h"
#include "platform/core/detail/Scheduler.h"

namespace ll {

namespace {

void TellEveryComponent(void (Component::*hook)(bool), bool value) {
    for (const Ref<Component>& component : FindAllInScene<Component>()) {
        if (component && component->PrepareForHook()) (component.Get()->*hook)(value);
    }
}

}  // namespace

World::World(WorldOptions worldOptions) : options(std::move(worldOptions)) {
    if (current) {
        Log::Error("Only one world can exist at a time.");
        std::abort();
    }
    // Set before the first Get, so that a service can already reach World::Current() from its
    // constructor.
    current = this;
    // Made first so that they go last: other systems may use them while shutting down.
    Get<Clock>();
    Get<Scheduler>();
    Get<SceneGraph>();
}

World::~World() {
    Get<SceneGraph>().DestroyEverything();
    Get<Scheduler>().Sweep();
    Get<SceneGraph>().FreeDestroyed();
    // A slot is cleared only after its service is gone. If a destructor asks for a type whose slot
    // is already null, Get makes a new one, which joins servicesByAge and is destroyed by this
    // same loop.
    while (!servicesByAge.empty()) {
        std::shared_ptr<void> newest = std::move(servicesByAge.back());
        servicesByAge.pop_back();
        const void* address = newest.get();
        newest.reset();
        std::ranges::replace(services, address, nullptr);
    }
    current = nullptr;
}

void World::RunFrame(double seconds) {
    HookLists& hooks = Get<HookLists>();
    Scheduler& scheduler = Get<Scheduler>();
    SceneGraph& graph = Get<SceneGraph>();

    inFrame = true;
    Get<Clock>().BeginFrame(seconds);
    hooks.RunStarts();
    RunPhase(Phase::ReadDevices);
    RunPhase(Phase::UpdateActions);
    RunPhase(Phase::DeliverPointers);

    RunPhysicsSteps();
    RunPhase(Phase::Interpolate);

    hooks.RunFrame();
    scheduler.RunFrameJobs();
    RunPhase(Phase::Navigate);
    RunPhase(Phase::Animate);

    hooks.RunLateFrame();
    RunPhase(Phase::Constrain);
    hooks.RunOverlays();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Present);

    scheduler.ResumeRoutines(Wait::Kind::EndOfFrame);
    RunPhase(Phase::EndFrame);
    graph.DestroyDoomed();
    changedScene = Get<SceneLoader>().Update();
    // Comes after the scene change, so that jobs whose owners have just been destroyed go in this
    // same frame, and before the memory of those owners is freed.
    scheduler.Sweep();
    graph.FreeDestroyed();
    inFrame = false;
}

void World::RunPhysicsSteps() {
    Clock& clock = Get<Clock>();
    while (clock.TakeStep()) {
        Get<HookLists>().RunStarts();
        clock.inStep = true;
        RunPhase(Phase::BeforeStep);
        Get<HookLists>().RunPhysicsStep();
        RunPhase(Phase::Solve);
        Get<Scheduler>().ResumeRoutines(Wait::Kind::PhysicsStep);
        clock.inStep = false;
    }
}

// Each function has its own allocation, because a system may call Schedule while its phase runs:
// the vector may then move its pointers, but not the function being executed.
void World::Schedule(Phase phase, std::function<void()> work) {
    phases[static_cast<int>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void World::RunPhase(Phase phase) {
    // By index: a system first used in here joins the list.
    const auto& systems = phases[static_cast<int>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) (*systems[i])();
}

// Indices are handed out per type for the whole process, so a later world may ask for index 7
// while its table is shorter; the table then grows to 8 slots, with null for services not yet
// made.
void World::AddService(std::size_t index, std::shared_ptr<void> service) {
    if (index >= services.size()) services.resize(index + 1);
    services[index] = service.get();
    servicesByAge.push_back(std::move(service));
}

void World::SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) == isPaused) return;
    OnPauseChanged.Raise(isPaused);
    TellEveryComponent(&Component::OnApplicationPause, isPaused);
}

void World::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) == isFocused) return;
    OnFocusChanged.Raise(isFocused);
}

}  // namespace ll
