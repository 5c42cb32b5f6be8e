#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace benchsupport {

// A window and a GL renderer drawing into it, for the benchmarks that draw.
struct BenchWindow {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GlRenderer> renderer;
};

// Opens both; without a display, a window or a renderer the benchmark is skipped with the
// reason and nothing is returned.
std::unique_ptr<BenchWindow> OpenBenchWindow(benchmark::State& state, int width, int height);

}  // namespace benchsupport
