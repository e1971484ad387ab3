/*
 * Steps routines, delayed calls and tweens, all kept as jobs in one list in the order they were
 * started. RunFrameJobs advances them kind by kind, while ResumeRoutines serves routines waiting
 * for a given point, such as a physics step. A job that is stopped or loses its owner is passed
 * over until Sweep removes it.
 */
#include "platform/core/detail/Scheduler.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/detail/Clock.h"

namespace ll {

JobId Scheduler::StartRoutine(const Tracked& owner, Routine routine) {
    Job& job = Add(owner, Kind::Routine);
    job.routine = std::move(routine);
    Advance(job);
    return job.id;
}

JobId Scheduler::StartTicker(const Tracked& owner, Kind kind, std::function<bool()> tick) {
    Job& job = Add(owner, kind);
    job.tick = std::move(tick);
    return job.id;
}

JobId Scheduler::StartCall(const Tracked& owner, float delay, float interval, std::function<void()> call) {
    return StartTicker(owner, Kind::Call, [due = Time::Now() + delay, interval, call = std::move(call)]() mutable {
        if (Time::Now() + Clock::kTolerance < due) return true;
        // Counts from the last due time, not from the call, so lateness does not pile up: started
        // at 0 with a delay of 1 and an interval of 0.5, a first call at 1.02 sets the next to
        // 1.5. There is at most one call a tick, even when several are due.
        due += interval;
        call();
        return interval > 0;
    });
}

void Scheduler::Stop(JobId id) {
    if (Job* job = Find(id)) job->ended = true;
}

void Scheduler::StopAll(const Tracked& owner, Kind kind) {
    for (const auto& job : jobs) {
        if (job->kind == kind && job->owner == owner.GetHandle()) job->ended = true;
    }
}

bool Scheduler::IsRunning(JobId id) const {
    const Job* job = Find(id);
    return job && job->IsRunning();
}

void Scheduler::ForEachRunning(Kind kind, auto visit) {
    // Goes by index because a visit may append to jobs and move the vector; the Job itself stays
    // put on the heap, so its reference holds.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (job.kind == kind && job.IsRunning()) visit(job);
    }
}

void Scheduler::RunFrameJobs() {
    const auto tick = [](Job& job) {
        if (!job.tick()) job.ended = true;
    };
    ForEachRunning(Kind::Call, tick);
    ForEachRunning(Kind::Routine, [](Job& job) {
        if (IsDue(job)) Advance(job);
    });
    ForEachRunning(Kind::Tween, tick);
}

void Scheduler::ResumeRoutines(Wait::Kind waitingFor) {
    ForEachRunning(Kind::Routine, [waitingFor](Job& job) {
        if (job.routine.CurrentWait().kind == waitingFor) Advance(job);
    });
}

void Scheduler::Sweep() {
    std::erase_if(jobs, [](const auto& job) { return !job->IsRunning(); });
}

Scheduler::Job& Scheduler::Add(const Tracked& owner, Kind kind) {
    jobs.push_back(std::make_unique<Job>(Job{.id = JobId{++lastId}, .owner = owner.GetHandle(), .kind = kind}));
    return *jobs.back();
}

Scheduler::Job* Scheduler::Find(JobId id) const {
    // The binary search relies on ids that only grow, new jobs going to the end and Sweep keeping
    // the order.
    const auto found = std::ranges::lower_bound(jobs, id, {}, [](const auto& job) { return job->id; });
    return found != jobs.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::Advance(Job& job) {
    if (!job.routine.Advance()) job.ended = true;
    job.suspendedInFrame = Time::FrameCount();
}

bool Scheduler::IsDue(const Job& job) {
    const Wait& wait = job.routine.CurrentWait();
    // A routine that suspends in frame 7 before RunFrameJobs is not due until frame 8. Conditions
    // skip this check and may resume in the same frame.
    const bool laterFrame = Time::FrameCount() > job.suspendedInFrame;
    switch (wait.kind) {
        case Wait::Kind::Frame: return laterFrame;
        case Wait::Kind::Seconds: return laterFrame && Time::Now() + Clock::kTolerance >= wait.until;
        case Wait::Kind::Condition: return wait.isMet(wait.condition);
        default: return false;
    }
}

}  // namespace ll
