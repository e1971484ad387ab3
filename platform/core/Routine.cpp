/*
 * Runs nested coroutines as a chain: awaiting a routine moves it into the outer one's promise, and
 * Advance resumes the innermost first.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace ll {

void Routine::await_suspend(Coroutine outer) {
    outer.promise().inner = std::move(*this);
}

bool Routine::Advance() {
    Routine& inner = coroutine.promise().inner;
    // A routine awaited during resume starts suspended, so another round runs it to its first wait
    // within the same call.
    do {
        if (inner.coroutine && inner.Advance()) return true;
        // The finished routine is swapped into a temporary and destroyed; the loop condition then
        // sees only a newly awaited one.
        inner = {};
        coroutine.resume();
    } while (inner.coroutine);
    return !coroutine.done();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = coroutine.promise();
    return promise.inner.coroutine ? promise.inner.CurrentWait() : promise.wait;
}

WaitAwaiter Seconds(float seconds) {
    return {{}, {Wait::Kind::Seconds, Time::Now() + seconds}};
}

WaitAwaiter NextFrame() {
    return {{}, {Wait::Kind::Frame}};
}

WaitAwaiter NextPhysicsStep() {
    return {{}, {Wait::Kind::PhysicsStep}};
}

WaitAwaiter EndOfFrame() {
    return {{}, {Wait::Kind::EndOfFrame}};
}

}  // namespace ll
