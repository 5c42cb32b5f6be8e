#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/runtime/Runtime.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/qel/FilePrefs.h"
#include "game/GameRegistration.h"
#include "game/StageBot.h"
#include "game/StageManager.h"
#include "game/TrashObject.h"
#include "services/ServiceHub.h"

namespace {

constexpr const char* kBottleGuid = "90e8c9b8fd6f045234698a787126358a";

// A headless run of the shipped game up to its play scene with the first stage built.
class PlayRun {
  public:
    PlayRun() : dataDir_(std::filesystem::temp_directory_path() / "orv-bench-play") {
        engine::RegisterEngineComponents();
        OrvFramework::Fw::RegisterFrameworkComponents();
        RegisterGameComponents();
        engine::Log::SetEchoToStderr(false);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        OrvFramework::Qel::FilePrefs::SetDirectory(dataDir_);
        services::ServiceHub::InstallStandIns(dataDir_);
        engine::RuntimeConfig config;
        config.assetsDir = ORV_ASSETS_DIR;
        config.dataDir = dataDir_;
        config.seed = 1u;
        runtime_.emplace(std::move(config));
        runtime_->Start("GameSystem");
        for (int i = 0; i < 10; ++i) {
            runtime_->Tick(0.02f);
        }
    }
    ~PlayRun() {
        runtime_.reset();
        OrvFramework::ResetFrameworkState();
        std::filesystem::remove_all(dataDir_);
        engine::Log::SetEchoToStderr(true);
    }

    engine::Runtime& Runtime() { return *runtime_; }

    // Fills the play scene up to `count` extra litter pieces on a grid beside the stage.
    void AddLitter(int count) {
        const auto bottle = engine::AssetDatabase::FindTemplate(kBottleGuid);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int i = 0; i < count; ++i) {
            const float x =
                -14.0f + 28.0f * static_cast<float>(i % side) / static_cast<float>(side);
            const float z =
                -14.0f + 28.0f * static_cast<float>(i / side) / static_cast<float>(side);
            engine::Instantiate(*bottle, {x, 0.0f, z}, engine::Quaternion(1, 0, 0, 0));
        }
        for (int i = 0; i < 12; ++i) {
            runtime_->Tick(0.02f);  // let the new pieces settle into the resting grid
        }
    }

  private:
    std::filesystem::path dataDir_;
    std::optional<engine::Runtime> runtime_;
};

// Frames measured per run: long enough to average a few physics steps and bot decisions, short
// enough that the bot cannot clear the stage (the replay would reload it without the extra
// pieces, and later frames would measure an emptier scene).
constexpr int kFrameWindow = 250;

// Litter pieces alive in a scene, for the counters.
int LiveLitter(const engine::Scene& scene) {
    int count = 0;
    for (const auto& object : scene.Objects()) {
        const auto* piece = object ? object->GetComponent<TrashObject>() : nullptr;
        count += piece != nullptr && piece->IsLive() ? 1 : 0;
    }
    return count;
}

// One headless frame of the play scene with extra litter, over a fixed window of frames right
// after the pieces settle; with the bot playing (the player moves through the litter) or
// without it (the player stands).
void BM_PlaySceneFrame(benchmark::State& state) {
    PlayRun run;
    run.AddLitter(static_cast<int>(state.range(0)));
    engine::Scene& scene = *engine::SceneSystem::ActiveScene();
    if (state.range(1) != 0) {
        StageBot::AttachToPlayer(scene);
    }
    run.Runtime().Tick(0.02f);  // the bot's first frame
    const int before = LiveLitter(scene);
    for (auto _ : state) {
        run.Runtime().Tick(0.02f);
    }
    const auto* stages = OrvFramework::Fw::Context::Current()->GetManager<StageManager>();
    if (stages->stagesCleared() != 0 || engine::SceneSystem::ActiveScene() != &scene) {
        state.SkipWithError("the stage ended inside the window");
        return;
    }
    state.counters["pieces_start"] = before;
    state.counters["pieces"] = LiveLitter(scene);
}
BENCHMARK(BM_PlaySceneFrame)
    ->ArgNames({"extraLitter", "bot"})
    ->ArgsProduct({{0, 2000, 10000}, {0, 1}})
    ->Iterations(kFrameWindow)
    ->Unit(benchmark::kMicrosecond);

// Writes over more memory than the last-level cache holds, so that what the setup touched is
// gone from the caches. Without it a small scene is unloaded from warm caches and a large one
// from cold ones, and the sizes would not measure the same thing.
void EvictCaches() {
    constexpr std::size_t kBytes = std::size_t{96} << 20;
    static std::vector<unsigned char> buffer(kBytes);
    static unsigned char fill = 0;
    std::memset(buffer.data(), ++fill, buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

// The processor time this thread has used, in seconds. Unlike the wall clock it does not count
// the time the thread waits for a core, which on a machine shared with other work would swamp
// a few milliseconds of unloading.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Unloading the play scene with extra litter, the way a replay does: its components are
// disabled at once, then its objects destroyed. Every size is set up the same way: the extra
// pieces are checked to be alive, then the caches are emptied, so each unload starts from main
// memory whatever its size. The time is the unload's processor time; the median of the
// repetitions is the figure to read.
void BM_PlaySceneUnload(benchmark::State& state) {
    const int extra = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PlayRun run;
        engine::Scene& scene = *engine::SceneSystem::ActiveScene();
        const int stagePieces = LiveLitter(scene);
        run.AddLitter(extra);
        const int alive = LiveLitter(scene);
        state.counters["pieces"] = alive;
        if (alive != stagePieces + extra) {
            state.SkipWithError("not every piece was alive when the unload began");
            return;
        }
        EvictCaches();
        const double start = ThreadSeconds();
        engine::SceneSystem::BeginUnload(scene, {});
        engine::SceneSystem::FinishUnload(scene);
        state.SetIterationTime(ThreadSeconds() - start);
    }
}
BENCHMARK(BM_PlaySceneUnload)
    ->ArgName("extraLitter")
    ->Arg(0)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(20000)
    ->Iterations(5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The bot clearing the first stage: wall time spent against the game time it played.
void BM_BotClearsAStage(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        PlayRun run;
        StageBot::AttachToPlayer(*engine::SceneSystem::ActiveScene());
        const auto* stages = OrvFramework::Fw::Context::Current()->GetManager<StageManager>();
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (stages->stagesCleared() == 0 && frames < 6000) {
            run.Runtime().Tick(0.02f);
            ++frames;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        gameSeconds = frames * 0.02;
    }
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_BotClearsAStage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
