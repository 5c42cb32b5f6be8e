/*
 * Times drawn frames of the running game and splits each frame's cost into the renderer's share
 * and the rest. The benchmark opens a window, registers the components, points the saved data at a
 * temporary directory, then starts the runtime and ticks it until the play scene is active. Litter
 * is scattered next, and unmeasured frames follow before the timed loop collects one sample per
 * frame. The samples are reduced to medians and published as counters. Teardown runs from the
 * inside out: renderer, runtime, framework state, data directory, and last the window.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/AudioOutput.h"
#include "bench/BenchWindow.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/qel/FilePrefs.h"
#include "game/GameRegistration.h"
#include "services/ServiceHub.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window, engine::Screen and each RenderFrame call take this one size, so change it here
// rather than at a single use.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Frames run before measuring, so that the stage is built and every cache is warm.
constexpr int kWarmUpFrames = 120;

// ScatterLitter cycles through these by index, so 2000 extra pieces make 500 of each kind.
constexpr std::array<const char*, 4> kLitterTemplates{
    "996ed269ae8b6efab19f742bdbbcde21",  // bag
    "90e8c9b8fd6f045234698a787126358a",  // bottle
    "7a94640a2cf781840cdeb3c716c71b4c",  // can
    "c4be3878b92412435b74b48a75cc4d01",  // cardboard box
};

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Takes its own copy because it sorts. For an even count it returns the upper of the two middle
// values: with 200 samples that is index 100, the 101st smallest. An empty input gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Scatters litter over the beach, the same pieces every run.
void ScatterLitter(int count) {
    // A constant seed restarts the same random sequence on each call, which keeps runs comparable.
    std::mt19937 random(7u);
    std::uniform_real_distribution<float> spot(-13.0f, 13.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        const auto source = engine::AssetDatabase::FindTemplate(
            kLitterTemplates[static_cast<std::size_t>(i) % kLitterTemplates.size()]);
        // The first template that cannot be found ends the scatter; pieces already placed stay in
        // the scene.
        if (source == nullptr) {
            return;
        }
        // Pieces start slightly above zero height, with x and z each between -13 and 13, and are
        // turned about the y axis only.
        engine::Instantiate(*source, engine::Vector3(spot(random), 0.3f, spot(random)),
                            engine::EulerToQuaternion({0.0f, turn(random), 0.0f}));
    }
}

// One drawn frame of the play scene in a 1280 x 720 window: the renderer's own CPU work
// (walking the scenes and canvases, building instance data and labels) against the driver's
// (issuing the GL work, then finishing it: Mesa rasterises on the CPU under Xvfb). The
// iteration time is RenderFrame plus glFinish; the swap is reported beside it.
void BM_RenderPlayScene(benchmark::State& state) {
    const auto opened = benchsupport::OpenBenchWindow(state, kWidth, kHeight);
    if (opened == nullptr) {
        return;
    }
    // A borrowed pointer: opened keeps the window and outlives the blocks below, so the window is
    // still there when the renderer shuts down.
    engine::SdlWindow* window = opened->window.get();
    {
        engine::GlRenderer& renderer = *opened->renderer;
        engine::RegisterEngineComponents();
        OrvFramework::Fw::RegisterFrameworkComponents();
        RegisterGameComponents();
        engine::Log::SetEchoToStderr(false);
        const std::filesystem::path dataDir =
            std::filesystem::temp_directory_path() / "orv-bench-render";
        // Clears what an earlier run may have left, so that old saved data cannot change the scene
        // being measured.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        OrvFramework::Qel::FilePrefs::SetDirectory(dataDir);
        services::ServiceHub::InstallStandIns(dataDir);
        {
            // The runtime gets a block of its own so that it is destroyed before the framework
            // state is reset and its data directory deleted.
            engine::RuntimeConfig config;
            config.assetsDir = ORV_ASSETS_DIR;
            config.dataDir = dataDir;
            config.seed = 1u;
            config.audioDevice = app::SdlAudioOutput();
            engine::Runtime runtime(std::move(config));
            // Set before Start, so that the scenes load with the window's size already in place.
            engine::Screen::SetSize(kWidth, kHeight);
            if (!runtime.Start("GameSystem")) {
                state.SkipWithError("the game-system scene did not start");
                return;
            }
            // The active scene is looked up again on each pass because it changes while the game
            // loads, and it may be null in between. The limit of 1000 ticks, about 16.7 seconds of
            // game time, keeps the loop from running forever.
            for (int frame = 0;
                 frame < 1000 && (engine::SceneSystem::ActiveScene() == nullptr ||
                                  engine::SceneSystem::ActiveScene()->Name() != "Game");
                 ++frame) {
                runtime.Tick(1.0f / 60.0f);
            }
            ScatterLitter(static_cast<int>(state.range(0)));
            // Advances the game by a fixed 1/60 second however long the real frame took, so a slow
            // machine plays through the same game time per frame as a fast one.
            const auto step = [&] {
                window->PumpEvents();
                runtime.Tick(1.0f / 60.0f);
            };
            // Repeats the call sequence of the measured loop without recording it, for 2 seconds
            // of game time. The litter is already placed, so it is drawn here too.
            for (int frame = 0; frame < kWarmUpFrames; ++frame) {
                step();
                renderer.RenderFrame(kWidth, kHeight);
                renderer.FinishGpuWork();
                window->SwapBuffers();
            }

            std::vector<double> totals;
            std::vector<double> ours;
            std::vector<double> swaps;
            std::vector<double> calls;
            double meshes = 0.0;
            double drawCalls = 0.0;
            for (auto _ : state) {
                step();
                // The clock starts after step(), which leaves event handling and game logic out of
                // the figures. If RenderFrame returns at 3 ms, the GPU work finishes at 10 ms and
                // the swap at 11 ms, then calls gets 3, totals 10 and swaps 1.
                const auto start = Clock::now();
                renderer.RenderFrame(kWidth, kHeight);
                const auto issued = Clock::now();
                renderer.FinishGpuWork();
                const auto finished = Clock::now();
                window->SwapBuffers();
                const auto swapped = Clock::now();
                // The library expects seconds here, while the sample vectors hold milliseconds.
                state.SetIterationTime(std::chrono::duration<double>(finished - start).count());
                totals.push_back(Milliseconds(finished - start));
                ours.push_back(renderer.LastFrameStats().buildMilliseconds);
                swaps.push_back(Milliseconds(swapped - finished));
                calls.push_back(Milliseconds(issued - start));
                // Overwritten on each pass, so the mesh and draw call counters describe the last
                // frame, not a median.
                meshes = static_cast<double>(renderer.LastFrameStats().meshesDrawn);
                drawCalls = static_cast<double>(renderer.LastFrameStats().drawCalls);
            }
            const double median = Median(totals);
            const double medianOurs = Median(ours);
            state.counters["median_ms"] = median;
            state.counters["renderer_cpu_ms"] = medianOurs;
            // A difference of two medians, not the median of the differences. With a total of 10
            // ms and 4 ms of renderer work, the driver gets 6 ms and the renderer's share is 40
            // percent.
            state.counters["driver_ms"] = median - medianOurs;
            state.counters["renderer_share_pct"] = median > 0.0 ? 100.0 * medianOurs / median : 0.0;
            state.counters["swap_ms"] = Median(swaps);
            state.counters["render_call_ms"] = Median(calls);
            state.counters["gpu_query_ms"] = renderer.LastGpuMilliseconds();
            state.counters["meshes"] = meshes;
            state.counters["draw_calls"] = drawCalls;
            // Must come while the window is still open, since the renderer draws through that
            // window's GL context.
            renderer.Shutdown();
        }
        OrvFramework::ResetFrameworkState();
        std::filesystem::remove_all(dataDir);
        engine::Log::SetEchoToStderr(true);
    }
}
BENCHMARK(BM_RenderPlayScene)
    ->ArgName("extraLitter")
    ->Arg(0)
    ->Arg(2000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
