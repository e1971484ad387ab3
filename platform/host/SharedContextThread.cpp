/*
 * Hands jobs one at a time to a thread that keeps a second context current. One mutex guards `job`
 * and `state`, and one condition variable tells of changes to both, so each waiter checks its own
 * condition again. The constructor returns only once the thread has reported that its context is
 * current; the destructor lets a pending job finish, stops the thread, joins it, and only then
 * deletes the context.
 */
#include "platform/host/SharedContextThread.h"

#include <stdexcept>

#include <SDL.h>

namespace ll {

SharedContextThread::SharedContextThread(const Window& window) : window(window), context(window.NewSharedContext()) {
    // SDL keeps the current context for each thread, and frees what it keeps only for threads that it started.
    const auto serve = [](void* self) {
        static_cast<SharedContextThread*>(self)->Serve();
        return 0;
    };
    thread = SDL_CreateThread(serve, "Shared context", this);
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !thread || state != State::Starting; });
    if (thread && state == State::Serving) return;
    lock.unlock();
    if (thread) SDL_WaitThread(thread, nullptr);
    window.DeleteContext(context);
    throw std::runtime_error("The window cannot be drawn into from a second thread");
}

SharedContextThread::~SharedContextThread() {
    Wait();
    {
        const std::lock_guard lock(mutex);
        state = State::Stopping;
    }
    changed.notify_all();
    SDL_WaitThread(thread, nullptr);
    window.DeleteContext(context);
}

void SharedContextThread::Run(std::function<void()> next) {
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !job; });
        job = std::move(next);
    }
    changed.notify_all();
}

void SharedContextThread::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
}

void SharedContextThread::Serve() {
    const bool current = window.MakeCurrent(context);
    std::unique_lock lock(mutex);
    state = current ? State::Serving : State::Refused;
    changed.notify_all();
    while (current) {
        changed.wait(lock, [this] { return job || state == State::Stopping; });
        if (!job) break;
        // The job runs unlocked but stays set, so Run and Wait go on blocking until it has
        // finished and is cleared under the lock.
        lock.unlock();
        job();
        lock.lock();
        job = nullptr;
        changed.notify_all();
    }
    lock.unlock();
    window.MakeCurrent(nullptr);
}

}  // namespace ll
