#include <benchmark/benchmark.h>

// The one entry point of orv-bench; the benchmark files only register their cases.
BENCHMARK_MAIN();
