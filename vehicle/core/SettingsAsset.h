#pragma once

#include "platform/core/Resources.h"

namespace ll {

/// A record that content registers as the resource `T::kResourceName`.
template <class T>
struct SettingsAsset {
    /// The asset as it was shipped; null when this world has none.
    static T* Instance() { return Resources::Load<T>(T::kResourceName).get(); }
};

}  // namespace ll
