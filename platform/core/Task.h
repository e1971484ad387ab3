#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <variant>

#include "platform/core/Routine.h"

namespace ll {

/// Runs `work` on a worker thread, then `finish` on the main thread in a later frame.
void DispatchToWorker(std::function<void()> work, std::function<void()> finish);

/// Work under way on another thread. Keep it in a named local, `co_await` it, then take its result:
///
///     auto copying = StartTask(source.get_token(), [vertices = std::move(copy)]() mutable { ... });
///     co_await copying;
///     if (copying.IsCancelled()) co_return;
template <class T>
class Task {
public:
    /// Turns true on the main thread only, so everything the worker wrote may then be read.
    bool IsDone() const { return state->done; }
    bool IsCancelled() const { return state->token.stop_requested(); }
    /// Only for a task that is done and not cancelled.
    T& Result() const { return *state->result; }

    bool await_ready() const& { return IsDone(); }
    bool await_ready() && = delete;
    void await_suspend(Routine::Coroutine routine) const {
        const auto isMet = [](const void* waited) { return static_cast<const State*>(waited)->done; };
        routine.promise().wait = {.kind = Wait::Kind::Condition, .isMet = isMet, .condition = state.get()};
    }
    void await_resume() const {}

    template <class Work>
    Task(std::stop_token token, Work work) : state(std::make_shared<State>()) {
        state->token = std::move(token);
        auto run = [shared = state, job = std::move(work)]() mutable {
            if (shared->token.stop_requested()) return;
            if constexpr (std::is_void_v<decltype(job())>) {
                job();
            } else {
                shared->result = job();
            }
        };
        DispatchToWorker(std::move(run), [shared = state] { shared->done = true; });
    }

private:
    struct State {
        std::stop_token token;
        std::optional<T> result;
        bool done = false;
    };

    std::shared_ptr<State> state;
};

/// `work` must own all it touches: no object, component or Ref. It is skipped when cancelled before its turn.
template <class Work>
auto StartTask(std::stop_token token, Work work) {
    using Result = decltype(work());
    return Task<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>>(std::move(token), std::move(work));
}

}  // namespace ll
