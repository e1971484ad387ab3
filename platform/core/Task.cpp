/*
 * Runs jobs on two worker threads and completes them on the main thread. Each job goes both on a
 * queue for the workers and on a list that the main thread walks in the EndFrame phase, calling
 * finish for those that are done. The mutex guards the queue and the done flags.
 */
#include "platform/core/Task.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/World.h"

namespace ll {

namespace {

class WorkerPool {
public:
    WorkerPool() {
        World::Current().Schedule(Phase::EndFrame, [this] { FinishDoneJobs(); });
        for (auto& thread : threads) thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    void Add(std::function<void()> work, std::function<void()> finish) {
        const auto job = std::make_shared<Job>(Job{std::move(work), std::move(finish)});
        unfinished.push_back(job);
        const std::scoped_lock lock(mutex);
        waiting.push_back(job.get());
        // Wakes all, since workers and a headless main thread wait on the same variable and a
        // single wake-up could reach the wrong one.
        changed.notify_all();
    }

private:
    static constexpr int kThreads = 2;

    struct Job {
        std::function<void()> work;
        std::function<void()> finish;
        bool done = false;
    };

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The second test leaves queued jobs unrun once a stop is requested.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
            Job& job = *waiting.front();
            waiting.pop_front();
            lock.unlock();
            job.work();
            lock.lock();
            // Set under the mutex, so that a main thread reading true also sees everything the
            // work wrote.
            job.done = true;
            changed.notify_all();
        }
    }

    void FinishDoneJobs() {
        if (unfinished.empty()) return;
        // The list is taken out first, because finish may add jobs while it is walked.
        for (const auto& job : std::exchange(unfinished, {})) {
            if (IsDone(*job)) {
                job->finish();
            } else {
                unfinished.push_back(job);
            }
        }
    }

    /// A headless world waits, so that the frame in which a task ends never depends on the machine.
    bool IsDone(const Job& job) {
        std::unique_lock lock(mutex);
        if (World::Current().Options().headless) changed.wait(lock, [&job] { return job.done; });
        return job.done;
    }

    std::vector<std::shared_ptr<Job>> unfinished;  ///< main thread only; keeps the waiting jobs alive
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job*> waiting;
    std::jthread threads[kThreads];  ///< last, so that they stop first
};

}  // namespace

void DispatchToWorker(std::function<void()> work, std::function<void()> finish) {
    Service<WorkerPool>().Add(std::move(work), std::move(finish));
}

}  // namespace ll
