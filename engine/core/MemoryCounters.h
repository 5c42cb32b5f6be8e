#pragma once

#include <cstdint>

namespace engine {

// The state of the process's heap allocator, in bytes.
struct MemoryCounts {
    // Memory the allocator has obtained from the system: its heap arenas plus the blocks it
    // mapped on their own for large requests.
    std::int64_t reservedBytes = 0;
    // The part of the reserved memory handed out to the program and not yet freed (large
    // mapped blocks included).
    std::int64_t allocatedBytes = 0;

    // Reserved but not handed out: free space the allocator keeps for later requests.
    std::int64_t UnusedReservedBytes() const { return reservedBytes - allocatedBytes; }
};

// Allocator memory counters. Reading them walks the allocator's arenas under its locks, so
// they are for occasional figures, not for per-frame hot paths. Where the C library offers no
// statistics every counter reads 0.
class MemoryCounters {
  public:
    static MemoryCounts Read();
    static std::int64_t TotalReservedBytes() { return Read().reservedBytes; }
    static std::int64_t TotalAllocatedBytes() { return Read().allocatedBytes; }
    static std::int64_t TotalUnusedReservedBytes() { return Read().UnusedReservedBytes(); }

    // For tests: every read gives these counts until Reset.
    static void SetCountsForTests(const MemoryCounts& counts);
    // Back to reading the allocator.
    static void Reset();
};

}  // namespace engine
