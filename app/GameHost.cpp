#include "app/GameHost.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/Boot.h"
#include "app/FramePacer.h"
#include "app/HeadlessHost.h"
#include "app/StageBotHook.h"
#include "app/StopSignals.h"
#include "app/TextMeasuring.h"
#include "app/WindowHost.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace app {
namespace {

constexpr const char* kFirstScene = "GameSystem";

engine::RuntimeConfig MakeRuntimeConfig(const LaunchOptions& options, const Host& host) {
    engine::RuntimeConfig config;
    config.assetsDir = options.assetsDir;
    config.dataDir = options.dataDir;
    config.seed = options.seed;
    config.audioDevice = host.AudioOutput();
    config.textMeasurer = SdlTextMeasuring();
    return config;
}

// The preference file and the services' logs go here; a run without it still plays.
void EnsureDataDir(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        engine::Log::Error("cannot create the data folder " + dataDir.string() + ": " +
                           error.message());
    }
}

bool FrameLimitReached(const LaunchOptions& options, std::int64_t framesRun) {
    return options.frames && framesRun >= *options.frames;
}

void RunFrames(const LaunchOptions& options, Host& host, engine::Runtime& runtime) {
    StopSignals stopSignals;
    FramePacer pacer(options.dt);
    std::optional<StageBotHook> bot;
    if (options.autoplay) {
        bot.emplace();
    }
    std::int64_t framesRun = 0;
    while (!FrameLimitReached(options, framesRun) && !stopSignals.Requested() &&
           host.PumpEvents()) {
        runtime.Tick(pacer.NextStep());
        if (bot) {
            bot->AfterFrame();
            if (options.stages && bot->StagesCleared() >= *options.stages) {
                host.Present();
                break;
            }
        }
        host.Present();
        ++framesRun;
        pacer.WaitForNextFrame();
    }
}

void PrintReport(const engine::Runtime& runtime) {
    std::cout << runtime.Report().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << std::endl;
}

}  // namespace

int RunGame(const LaunchOptions& options, Host& host) {
    EnsureDataDir(options.dataDir);
    engine::Runtime runtime(MakeRuntimeConfig(options, host));
    PrepareRun(options);
    AddReportSections(runtime);
    if (!runtime.Start(kFirstScene)) {
        if (options.report) {
            PrintReport(runtime);
        }
        return 1;
    }
    RunFrames(options, host, runtime);
    if (options.report) {
        PrintReport(runtime);
    }
    return 0;
}

int RunGame(const LaunchOptions& options) {
    if (!options.headless && DisplayAvailable()) {
        std::string error;
        if (auto window = WindowHost::Open(options, error)) {
            const int code = RunGame(options, *window);
            return window->Finish() ? code : std::max(code, 1);
        }
        engine::Log::Error(error + "; running headless");
    } else if (!options.headless) {
        engine::Log::Plain("no display; running headless");
    }
    HeadlessHost host;
    const int code = RunGame(options, host);
    if (options.screenshot) {
        // A picture was asked for and none can come: a script waiting for it should know.
        engine::Log::Error("screenshot " + options.screenshot->string() +
                           ": a headless run draws nothing");
        return std::max(code, 1);
    }
    return code;
}

}  // namespace app
