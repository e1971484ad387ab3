#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ll {

class Collider;
class Object;
struct Collision;

/// A piece of behaviour on an Object. The world calls the hooks it overrides, by tier and then in the order the
/// components were added.
class Component : public Tracked {
public:
    /// Not yet available in a constructor: use OnCreate.
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Removes this component at the frame's end. May be asked twice.
    void Destroy();
    void DestroyNow();

    /// Runs the routine to its first wait. It ends for good when the object is deactivated, but not when only this
    /// component is disabled. On an inactive object nothing happens.
    JobId Run(Routine routine);
    void StopAllRoutines();

    /// Delayed calls wait in scaled time, go on while the object is inactive and end with this component.
    JobId CallAfter(float seconds, std::function<void()> call);
    JobId CallEvery(float firstDelay, float interval, std::function<void()> call);

    /// Ends a routine, a delayed call or a tween; nothing when it has ended already.
    static void Stop(JobId job);
    static bool IsRunning(JobId job);

    /// Lower tiers run first in every hook.
    virtual int Tier() const { return 0; }

    /// At the object's first activation, whether this component is enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame, step or contact, and after every OnCreate of the same load.
    virtual void OnStart() {}
    /// Before the solver; Time::Delta() reads as the step.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Every frame under --authoring, to draw debug lines.
    virtual void OnDrawOverlay() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Refs to it still hold during the call.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}

    /// The object's world pose has changed, through itself or an ancestor. Not called again until the pose has been
    /// read. Only take a note here: the hierarchy is in mid-change.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    /// For whoever delivers contacts or pointer events: runs a pending OnStart, and says whether hooks may be called.
    bool PrepareForHook();

private:
    friend class HookLists;
    friend class Object;
    friend class SceneGraph;
    friend class Scheduler;

    enum Hook : std::uint8_t { kStart = 1, kStep = 2, kFrame = 4, kLateFrame = 8, kOverlay = 16, kMoved = 32 };

    /// Which of the frequent hooks T overrides, so that the rest cost nothing. A private override fails the test too.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return (requires { { &T::OnStart } -> std::same_as<Inherited>; } ? 0 : kStart) |
               (requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; } ? 0 : kStep) |
               (requires { { &T::OnFrame } -> std::same_as<Inherited>; } ? 0 : kFrame) |
               (requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } ? 0 : kLateFrame) |
               (requires { { &T::OnDrawOverlay } -> std::same_as<Inherited>; } ? 0 : kOverlay) |
               (requires { { &T::OnMoved } -> std::same_as<Inherited>; } ? 0 : kMoved);
        // clang-format on
    }

    /// Calls whichever of OnCreate, OnEnable and OnDisable the present state asks for.
    void RefreshLifecycle();
    void RunDestroyHooks();

    struct Lifecycle {
        std::uint64_t serial = 0;
        std::uint8_t hooks = 0;
        std::uint8_t listedHooks = 0;
        bool created = false;
        bool live = false;  ///< between OnEnable and OnDisable
        bool started = false;
        bool dying = false;
        bool hasRunRoutines = false;
    };

    Object* owner = nullptr;
    bool enabled = true;
    Lifecycle lifecycle;
};

}  // namespace ll
