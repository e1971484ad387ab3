#pragma once

#include <functional>

namespace ll {

/// A thread with an OpenGL ES context of its own, which shares the renderer's objects and draws into the window. It
/// runs one job at a time.
class ContextThread {
public:
    virtual ~ContextThread() = default;

    /// Waits for the job before to finish, then starts this one and returns.
    virtual void Run(std::function<void()> job) = 0;
    /// Until the last job has finished.
    virtual void Wait() = 0;
};

}  // namespace ll
