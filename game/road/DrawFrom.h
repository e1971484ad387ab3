#pragma once

#include <vector>

#include "platform/core/Random.h"

namespace ll {

/// A random element of a list from the scene; a null one when the scene left the list empty.
template <class T>
T DrawFrom(const std::vector<T>& list) {
    return list.empty() ? T{} : Random().Pick(list);
}

}  // namespace ll
