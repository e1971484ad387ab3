#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector.h"

namespace ll {

struct WorldOptions {
    std::uint64_t seed = 1;
    /// No real devices or sound card, and worker tasks finish with their frame, so a run repeats bit for bit.
    bool headless = true;
    /// The phone layout; the mouse acts as a finger.
    bool touch = false;
    /// The keys and overlays meant only for authoring.
    bool authoring = false;
    /// Holds store.db and analytics.jsonl. Empty: nothing is written to disk.
    std::string dataDirectory = {};
    /// In pixels.
    Vec2 screenSize{1280, 720};
};

/// The points of a frame at which the platform's own systems work, in order.
enum class Phase {
    ReadDevices,
    UpdateActions,    ///< action maps and virtual controls take what the devices said
    DeliverPointers,  ///< widgets get pointer events
    BeforeStep,       ///< each physics step, before OnPhysicsStep
    Solve,            ///< each physics step, after OnPhysicsStep: wheels, solver, contacts
    Interpolate,      ///< after the steps, before OnFrame
    Navigate,         ///< after OnFrame and the routines
    Animate,
    Constrain,  ///< after OnLateFrame
    Layout,
    Present,  ///< drawing and sound
    EndFrame,
    Count
};

/// Everything that one run of the game holds. There is one world at a time; a process may run many in turn.
class World {
public:
    explicit World(WorldOptions worldOptions = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    const WorldOptions& Options() const { return options; }

    /// Runs one frame that took this long on the wall clock.
    void RunFrame(double seconds);
    bool InFrame() const { return inFrame; }
    /// Whether the last frame ended in a change of scene. The new scene has not started yet, nor been laid out, so
    /// that frame is not worth showing.
    bool ChangedSceneInLastFrame() const { return changedScene; }

    /// Has a system called at that point of every frame from now on.
    void Schedule(Phase phase, std::function<void()> work);

    /// This world's one T, made on first use and destroyed after all objects, newest first. It is how the platform's
    /// systems, and any other state that would be static, start afresh with each world.
    template <class T>
    T& Get() {
        static const std::size_t index = nextServiceIndex++;
        if (index >= services.size() || !services[index]) AddService(index, std::make_shared<T>());
        return *static_cast<T*>(services[index]);
    }

    Vec2 ScreenSize() const { return options.screenSize; }
    void SetScreenSize(Vec2 pixels) { options.screenSize = pixels; }

    /// Told by the window; passed on to the events, and a pause to every live component too.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    Event<bool> OnPauseChanged;
    Event<bool> OnFocusChanged;

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    void AddService(std::size_t index, std::shared_ptr<void> service);
    void RunPhase(Phase phase);
    void RunPhysicsSteps();

    static inline World* current = nullptr;
    static inline std::size_t nextServiceIndex = 0;

    WorldOptions options;
    std::vector<void*> services;
    std::vector<std::shared_ptr<void>> servicesByAge;
    std::vector<std::unique_ptr<std::function<void()>>> phases[static_cast<int>(Phase::Count)];
    bool inFrame = false;
    bool changedScene = false;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

/// Short for World::Current().Get<T>().
template <class T>
T& Service() {
    return World::Current().Get<T>();
}

inline bool IsAuthoring() {
    return World::Current().Options().authoring;
}

inline bool IsTouchDevice() {
    return World::Current().Options().touch;
}

}  // namespace ll
