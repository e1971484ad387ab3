#pragma once

#include "platform/core/Object.h"

namespace ll {

/// For a singleton of which the first wins: makes `candidate` its class's Instance, or, when there is one already,
/// destroys the candidate's object and returns false.
template <class T>
bool ClaimInstance(T& candidate) {
    if (T::Instance) {
        candidate.SetEnabled(false);
        candidate.Owner().Destroy();
        return false;
    }
    T::Instance = candidate;
    return true;
}

}  // namespace ll
