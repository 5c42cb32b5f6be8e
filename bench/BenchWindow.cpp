/*
 * Opens a window and then a GL renderer for a benchmark, after checking that a display is named.
 * Each failure marks the benchmark skipped and returns null, so the caller must test the result
 * before drawing.
 */
#include "bench/BenchWindow.h"

#include <cstdlib>
#include <string>

namespace benchsupport {
namespace {

bool DisplayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Either display system is enough, and an empty variable counts as unset.
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

std::unique_ptr<BenchWindow> OpenBenchWindow(benchmark::State& state, int width, int height) {
    if (!DisplayPresent()) {
        state.SkipWithError("no display: run under Xvfb (xvfb-run -a build/bin/orv-bench)");
        return nullptr;
    }
    auto opened = std::make_unique<BenchWindow>();
    std::string error;
    opened->window = engine::SdlWindow::Open({width, height, "orv-bench"}, error);
    if (opened->window == nullptr) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    // If Initialize fails, the renderer is destroyed before the window, because members go in
    // reverse order of declaration.
    opened->renderer = std::make_unique<engine::GlRenderer>();
    if (!opened->renderer->Initialize(error)) {
        state.SkipWithError(("no renderer: " + error).c_str());
        return nullptr;
    }
    return opened;
}

}  // namespace benchsupport
