/*
 * Reports heap figures from glibc's mallinfo2, unless a test has stored counts of its own, which
 * Read returns instead until Reset clears them.
 */
#include "engine/core/MemoryCounters.h"

#include <malloc.h>

#include <optional>

namespace engine {
namespace {

std::optional<MemoryCounts>& TestCounts() {
    static std::optional<MemoryCounts> counts;
    return counts;
}

MemoryCounts ReadAllocator() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = ::mallinfo2();
    // Large requests live in blocks mapped on their own (hblkhd): reserved and in use at once.
    const auto mapped = static_cast<std::int64_t>(info.hblkhd);
    // The mapped bytes go into both figures, so they cancel out of the unused amount: arena 10,
    // uordblks 6 and hblkhd 4 give 14 reserved, 10 allocated and 4 unused.
    return MemoryCounts{static_cast<std::int64_t>(info.arena) + mapped,
                        static_cast<std::int64_t>(info.uordblks) + mapped};
#else
    return MemoryCounts{};
#endif
}

}  // namespace

MemoryCounts MemoryCounters::Read() {
    if (const auto& counts = TestCounts()) {
        return *counts;
    }
    return ReadAllocator();
}

void MemoryCounters::SetCountsForTests(const MemoryCounts& counts) {
    TestCounts() = counts;
}

void MemoryCounters::Reset() {
    TestCounts().reset();
}

}  // namespace engine
