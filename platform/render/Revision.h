#pragma once

#include <atomic>
#include <cstdint>

namespace ll {

/// Names one state of a mesh's or a texture's data. No two states share a number, so a cache can compare them.
inline std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace ll
