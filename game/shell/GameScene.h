#pragma once

namespace ll {

inline constexpr int kGameSceneIndex = 1;

}  // namespace ll
