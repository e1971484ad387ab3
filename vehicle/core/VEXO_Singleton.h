#pragma once

#include <mutex>

#include "platform/core/Object.h"
#include "vehicle/core/TypeName.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// A script of which a scene needs exactly one. It is not kept across scene loads unless it sees to that itself.
template <class T>
class VEXO_Singleton : public VEXO_GenericComponent {
public:
    /// The scene's first active T, or else a new one on an object named after the class.
    static T& Instance() {
        const std::lock_guard guard(lock);
        if (!ExistingInstance()) instance = Object::Create(TypeName(typeid(T))).template Add<T>();
        return *instance;
    }

    /// Like Instance, but makes none: for code that runs while a scene is torn down.
    static T* ExistingInstance() {
        const std::lock_guard guard(lock);
        if (!instance) instance = FindInScene<T>();
        return instance;
    }

private:
    static inline Ref<T> instance;
    /// Recursive, because a new T may ask for the instance while it is being created.
    static inline std::recursive_mutex lock;
};

}  // namespace ll
