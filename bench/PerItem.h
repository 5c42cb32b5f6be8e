#pragma once

#include <benchmark/benchmark.h>

namespace benchsupport {

// Seconds per item per iteration, printed with an SI prefix (n = nanoseconds), for a benchmark
// whose every iteration handles `items` things.
inline benchmark::Counter PerItem(const benchmark::State& state, double items) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * items,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace benchsupport
