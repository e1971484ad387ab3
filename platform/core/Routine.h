#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace ll {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind : std::uint8_t { Frame, Seconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double until = 0;
    bool (*isMet)(const void* condition) = nullptr;
    const void* condition = nullptr;
};

/// A timed sequence: a member function that may `co_await` the waits below, a Task, or another Routine.
/// It does nothing until Component::Run starts it.
///
/// g++ 12 miscompiles some coroutines, so: take parameters by value, never make a lambda a coroutine, pass no braced
/// temporary inside a `co_await` expression, and keep `co_await` out of conditions.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    // Awaiting a routine runs it to its end.
    bool await_ready() const { return false; }
    void await_suspend(Coroutine outer);
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Coroutine started) : coroutine(started) {}

    /// Runs on to the next wait; false once the routine has ended.
    bool Advance();
    const Wait& CurrentWait() const;

    Coroutine coroutine;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }
};

struct [[nodiscard]] WaitAwaiter : std::suspend_always {
    Wait wait;
    void await_suspend(Routine::Coroutine routine) const { routine.promise().wait = wait; }
};

/// Scaled time: stands still while the game is paused.
WaitAwaiter Seconds(float seconds);
WaitAwaiter NextFrame();
/// Resumes after the next physics step and its contacts.
WaitAwaiter NextPhysicsStep();
/// Resumes after this frame is drawn.
WaitAwaiter EndOfFrame();

/// `co_await Until([this] { return car != nullptr; });` Goes on at once when the condition already holds.
template <class Predicate>
class [[nodiscard]] Until {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "g++ 12 frees owning captures twice inside co_await: capture `this` or by reference");

public:
    explicit Until(Predicate condition) : predicate(condition) {}

    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Coroutine routine) const {
        const auto isMet = [](const void* self) { return static_cast<const Until*>(self)->await_ready(); };
        routine.promise().wait = {.kind = Wait::Kind::Condition, .isMet = isMet, .condition = this};
    }
    void await_resume() const {}

private:
    Predicate predicate;
};

/// Names a running routine, a delayed call or a tween, so that it can be stopped. The default names nothing.
enum class JobId : std::uint64_t {};

}  // namespace ll
