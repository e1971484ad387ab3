#pragma once

namespace ll {

/// The sanitizer keeps freed memory aside, so that neither figure below means anything under it.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCanMeasureMemory = false;
#else
inline constexpr bool kCanMeasureMemory = true;
#endif

/// What this process holds in RAM.
double ResidentMegabytes();
/// What it has allocated and not yet freed.
double HeapMegabytes();

}  // namespace ll
