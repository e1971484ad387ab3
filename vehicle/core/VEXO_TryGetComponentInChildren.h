#pragma once

#include "platform/core/Object.h"

namespace ll {

struct VEXO_TryGetComponentInChildren {
    /// The T of the first direct child that has one, active or not. Grandchildren are not searched.
    template <class T>
    static T* Get(const Object& parent) {
        for (const Object* child : parent.Children()) {
            if (T* match = child->Get<T>()) return match;
        }
        return nullptr;
    }
};

}  // namespace ll
