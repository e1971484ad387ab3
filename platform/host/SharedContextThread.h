#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/host/Window.h"
#include "platform/render/ContextThread.h"

struct SDL_Thread;

namespace ll {

/// Runs a renderer's jobs on a thread of its own, with a second context of the window's. It must go before the
/// renderer, and before the window.
class SharedContextThread final : public ContextThread {
public:
    /// Throws std::runtime_error when the window cannot be drawn into from two threads.
    explicit SharedContextThread(const Window& window);
    ~SharedContextThread() override;
    SharedContextThread(const SharedContextThread&) = delete;
    SharedContextThread& operator=(const SharedContextThread&) = delete;

    void Run(std::function<void()> job) override;
    void Wait() override;

private:
    void Serve();

    const Window& window;
    void* context;
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> job;  ///< set until it has run
    enum class State { Starting, Serving, Refused, Stopping } state = State::Starting;
    SDL_Thread* thread = nullptr;
};

}  // namespace ll
