/*
 * Takes a component through its life and hands its routines and delayed calls to the scheduler.
 * Enabling, disabling and changes of the object's activity meet in RefreshLifecycle, which
 * compares the wanted state with the recorded one and calls the hooks for the difference.
 * Destruction sets the dying flag first, so the same comparison then switches the component off.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/core/detail/HookLists.h"
#include "platform/core/detail/SceneGraph.h"
#include "platform/core/detail/Scheduler.h"

namespace ll {

// Before OnCreate only the flag is stored; the object's first activation reads it.
void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (lifecycle.created) RefreshLifecycle();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !lifecycle.dying && owner->IsActive();
}

void Component::Destroy() {
    Service<SceneGraph>().DestroyLater(*this);
}

void Component::DestroyNow() {
    if (lifecycle.dying) return;
    // Runs while the component is still attached and its handle alive, so OnDestroy can use both.
    RunDestroyHooks();
    if (!GetHandle().IsAlive()) return;  // a hook destroyed the whole object
    owner->Detach(*this);
    ReleaseHandle();
    Service<SceneGraph>().Bury(this);
}

JobId Component::Run(Routine routine) {
    if (!owner->IsActive() || lifecycle.dying) return {};
    lifecycle.hasRunRoutines = true;
    return Service<Scheduler>().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(lifecycle.hasRunRoutines, false)) Service<Scheduler>().StopAll(*this, Scheduler::Kind::Routine);
}

JobId Component::CallAfter(float seconds, std::function<void()> call) {
    return CallEvery(seconds, 0, std::move(call));
}

JobId Component::CallEvery(float firstDelay, float interval, std::function<void()> call) {
    return Service<Scheduler>().StartCall(*this, firstDelay, interval, std::move(call));
}

void Component::Stop(JobId job) {
    Service<Scheduler>().Stop(job);
}

bool Component::IsRunning(JobId job) {
    return Service<Scheduler>().IsRunning(job);
}

bool Component::PrepareForHook() {
    if (lifecycle.live && !lifecycle.started) {
        // Set before the call, so that a nested PrepareForHook does not run OnStart twice. The
        // result is read afterwards, because OnStart may disable the component.
        lifecycle.started = true;
        OnStart();
    }
    return lifecycle.live;
}

void Component::RefreshLifecycle() {
    if (!lifecycle.created) {
        if (!owner->IsActive() || lifecycle.dying) return;
        lifecycle.created = true;
        OnCreate();
    }
    if (lifecycle.live == IsActiveAndEnabled()) return;
    // Flipped before the hook, so that a hook calling SetEnabled compares against the new state.
    lifecycle.live = !lifecycle.live;
    if (lifecycle.live) {
        Service<HookLists>().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunDestroyHooks() {
    if (std::exchange(lifecycle.dying, true) || !lifecycle.created) return;
    // The dying flag makes the wanted state false, so a live component gets OnDisable before
    // OnDestroy.
    RefreshLifecycle();
    OnDestroy();
}

}  // namespace ll
