#include "engine/core/StandardRandom.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

// The clock alone repeats when two generators are made within its resolution; a counter
// keeps their seeds apart.
std::uint32_t ClockSeed() {
    static std::atomic<std::uint32_t> made{0};
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint32_t serial = made.fetch_add(1, std::memory_order_relaxed);
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ (serial * 0x9E3779B9u);
}

}  // namespace

StandardRandom::StandardRandom() : generator_(ClockSeed()) {}

StandardRandom::StandardRandom(int seed) : generator_(static_cast<std::uint32_t>(seed)) {}

int StandardRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) {
        throw std::out_of_range("StandardRandom::Next: maxExclusive must not be negative");
    }
    return Draw(0, maxExclusive);
}

int StandardRandom::Next(int min, int maxExclusive) {
    if (min > maxExclusive) {
        throw std::out_of_range("StandardRandom::Next: min must not exceed maxExclusive");
    }
    return Draw(min, maxExclusive);
}

int StandardRandom::Draw(int min, int maxExclusive) {
    // An empty range still consumes a draw, as every call does.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + generator_.NextBelow(span));
}

double StandardRandom::NextDouble() {
    return generator_.NextDoubleHalfOpen();
}

}  // namespace engine
