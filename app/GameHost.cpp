/*
 * Takes a run from its launch options to an exit code. The outer RunGame locks the data folder,
 * picks a window host or falls back to a headless one, and passes it to the inner RunGame. That
 * one builds the runtime, prepares the run, starts the first scene and enters the frame loop,
 * where each pass pumps events, ticks the runtime and presents the frame. The lock is declared
 * before host and runtime, so it is released after both are gone.
 */
#include "app/GameHost.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "app/Boot.h"
#include "app/DataFolderLock.h"
#include "app/FramePacer.h"
#include "app/HeadlessHost.h"
#include "app/StageBotHook.h"
#include "app/StopSignals.h"
#include "app/TextMeasuring.h"
#include "app/UrlOpening.h"
#include "app/VideoDecoding.h"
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
    config.videoDecoder = VideoDecoding();
    return config;
}

bool FrameLimitReached(const LaunchOptions& options, std::int64_t framesRun) {
    return options.frames && framesRun >= *options.frames;
}

void RunFrames(const LaunchOptions& options, Host& host, engine::Runtime& runtime) {
    FramePacer pacer(options.dt);
    std::optional<StageBotHook> bot;
    if (options.autoplay) {
        bot.emplace();
    }
    runtime.SetRenderer(host.FrameRenderer());
    std::int64_t framesRun = 0;
    while (!StopSignals::Requested() && host.PumpEvents()) {
        runtime.Tick(pacer.NextStep());
        host.Present();
        ++framesRun;
        if (bot) {
            bot->AfterFrame();
        }
        // Without --autoplay there is no bot, so --stages alone never ends a run.
        const bool botDone = bot && options.stages && bot->StagesCleared() >= *options.stages;
        // The last frame ends the run at once: nothing waits for a frame that will not come.
        if (botDone || FrameLimitReached(options, framesRun)) {
            break;
        }
        pacer.WaitForNextFrame();
    }
    // The renderer belongs to the host's side, so the runtime must not keep it past the loop.
    runtime.SetRenderer(nullptr);
}

void PrintReport(const engine::Runtime& runtime) {
    // The replace handler substitutes bytes that are not valid UTF-8, where the default one would
    // throw and lose the report; -1 keeps the JSON on one line.
    std::cout << runtime.Report().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << std::endl;
}

}  // namespace

int RunGame(const LaunchOptions& options, Host& host) {
    engine::Runtime runtime(MakeRuntimeConfig(options, host));
    PrepareRun(options);
    InstallUrlOpening(options, host.Browser(), UrlEnvironment::FromProcess());
    AddReportSections(runtime);
    if (!runtime.Start(kFirstScene)) {
        // A failed start still prints the report that was asked for.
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
    // The preference file and the services' logs go to the data folder; a run that cannot make
    // it still plays, and a run that finds it in use stops before touching anything.
    const DataFolderLock dataFolder(options.dataDir);
    if (dataFolder.Result() == DataFolderLock::State::InUse) {
        std::cerr << "orv-game: " << dataFolder.Problem() << "; give another --data-dir\n";
        return 1;
    }
    if (dataFolder.Result() == DataFolderLock::State::Unavailable) {
        engine::Log::Error(dataFolder.Problem());
    }
    if (!options.headless && DisplayAvailable()) {
        std::string error;
        if (auto window = WindowHost::Open(options, error)) {
            const int code = RunGame(options, *window);
            // A failed Finish turns a code of 0 into 1 and leaves a higher code as it is.
            return window->Finish() ? code : std::max(code, 1);
        }
        engine::Log::Error(error + "; running headless");
    } else if (!options.headless) {
        engine::Log::Plain("no display; running headless");
    }
    // Reached when headless was asked for, no display is there or the window did not open.
    HeadlessHost host(options.safeArea);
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
