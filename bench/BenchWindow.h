#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace bench {

// A window with the GL renderer ready to draw into it, for the benchmarks that draw. The
// renderer goes before the window, whose context it needs to release what it made.
class BenchWindow {
  public:
    // False, with the benchmark skipped and told why, where there is no display, no window or
    // no renderer.
    bool Open(benchmark::State& state, int width, int height) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
            state.SkipWithError("no display: run under Xvfb (xvfb-run -a build/bin/orv-bench)");
            return false;
        }
        std::string error;
        window_ = engine::SdlWindow::Open({width, height, "orv-bench"}, error);
        if (window_ == nullptr) {
            state.SkipWithError(("no window: " + error).c_str());
            return false;
        }
        renderer_ = std::make_unique<engine::GlRenderer>();
        if (!renderer_->Initialize(error)) {
            state.SkipWithError(("no renderer: " + error).c_str());
            return false;
        }
        return true;
    }

    engine::SdlWindow& Window() { return *window_; }
    engine::GlRenderer& Renderer() { return *renderer_; }

  private:
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

}  // namespace bench
