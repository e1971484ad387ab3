/*
 * Reads this process's memory use from Linux and glibc, in units of 1024 * 1024 bytes.
 */
#include "tests/playtest/Memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace ll {

constexpr double kMegabyte = 1024 * 1024;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields count pages; the total is read just to get past it.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapMegabytes() {
    // Blocks that malloc maps directly are counted in hblkhd, apart from uordblks.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

}  // namespace ll
