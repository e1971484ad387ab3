#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ll {

/// Runs everything that goes on over time: routines, delayed calls and tweens. Each kind runs oldest first.
class Scheduler {
public:
    enum class Kind { Routine, Call, Tween };

    JobId StartRoutine(const Tracked& owner, Routine routine);
    /// `tick` is called once a frame until it returns false.
    JobId StartTicker(const Tracked& owner, Kind kind, std::function<bool()> tick);
    /// Calls once, or again and again when `interval` is above 0.
    JobId StartCall(const Tracked& owner, float delay, float interval, std::function<void()> call);

    void Stop(JobId id);
    void StopAll(const Tracked& owner, Kind kind);
    bool IsRunning(JobId id) const;

    void RunFrameJobs();
    void ResumeRoutines(Wait::Kind waitingFor);
    /// Frees what has ended. A job may be stopped from inside itself, so this waits for the frame's end.
    void Sweep();

private:
    struct Job {
        JobId id;
        Handle owner;
        Kind kind;
        Routine routine;
        std::function<bool()> tick;
        std::uint64_t suspendedInFrame = 0;
        bool ended = false;

        bool IsRunning() const { return !ended && owner.IsAlive(); }
    };

    Job& Add(const Tracked& owner, Kind kind);
    Job* Find(JobId id) const;
    /// Jobs started during the pass wait for the next one.
    void ForEachRunning(Kind kind, auto visit);
    static void Advance(Job& job);
    static bool IsDue(const Job& job);

    std::vector<std::unique_ptr<Job>> jobs;
    std::uint64_t lastId = 0;
};

}  // namespace ll
