#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/qel/FilePrefs.h"
#include "game/GameRegistration.h"
#include "services/ServiceHub.h"

namespace {

// From opening the game-system scene to the first content scene being active, headless, with
// the shipped settings and manager list. Each iteration is a fresh run in a fresh data folder.
void BM_StartUpToFirstScene(benchmark::State& state) {
    engine::RegisterEngineComponents();
    OrvFramework::Fw::RegisterFrameworkComponents();
    RegisterGameComponents();
    engine::Log::SetEchoToStderr(false);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "orv-bench-startup";
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        OrvFramework::Qel::FilePrefs::SetDirectory(dataDir);
        services::ServiceHub::InstallStandIns(dataDir);
        state.ResumeTiming();

        engine::RuntimeConfig config;
        config.assetsDir = ORV_ASSETS_DIR;
        config.dataDir = dataDir;
        config.seed = 1u;
        engine::Runtime runtime(std::move(config));
        // Leaving by break rather than return lets the lines after the loop still remove the
        // folder and turn the log echo back on.
        if (!runtime.Start("GameSystem")) {
            state.SkipWithError("the game-system scene did not start");
            break;
        }
        frames = 0;
        // The cap bounds a start that never reaches the scene: 1000 ticks of 1/60 s are about 16.7
        // s of game time.
        while (engine::SceneSystem::ActiveScene()->Name() != "Game" && frames < 1000) {
            runtime.Tick(1.0f / 60.0f);
            ++frames;
        }
        state.PauseTiming();
        // The reset runs while this iteration's Runtime still exists. The Runtime is destroyed at
        // the closing brace, after timing resumes, so its teardown is part of the measured time.
        OrvFramework::ResetFrameworkState();
        state.ResumeTiming();
    }
    // The count of the last iteration, since it is set to 0 before each run's ticks.
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dataDir);
    engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_StartUpToFirstScene)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
