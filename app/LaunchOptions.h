#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace app {

// A window's size in the desktop's units.
struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

// Pixels of the screen that content keeps clear of, counted in from each edge, as a phone's
// notch or rounded corners take them.
struct SafeAreaInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const SafeAreaInsets&) const = default;
};

// Landscape, the desktop's usual shape; a phone layout is asked for with --window 720x1280.
inline constexpr WindowSize kDefaultWindowSize{1280, 720};

// Where the web addresses the game opens go: a record (log line and
// <data-dir>/opened-urls.jsonl) or the desktop's browser.
enum class UrlOpening { Record, Browser };

// How orv-game was asked to run.
struct LaunchOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;  // stop after this many frames; none: run until a signal
    std::optional<float> dt;             // fixed real step per frame; none: measured, paced
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<std::uint32_t> seed;
    bool report = false;
    std::optional<WindowSize> window;                 // none: the window host's default size
    std::optional<std::filesystem::path> screenshot;  // PNG of the last frame, written at exit
    bool autoplay = false;  // the bot plays: it is put on the player of every play scene
    std::optional<std::int64_t> stages;  // with autoplay: end the run once this many are cleared
    std::optional<SafeAreaInsets> safeArea;  // none: the whole screen is safe
    std::optional<UrlOpening> openUrls;      // none: see ChooseUrlOpening

    bool operator==(const LaunchOptions&) const = default;
};

// The command line ends the process instead of running it: help (code 0, the help text) or an
// error (code 2, one line ready for stderr).
struct LaunchExit {
    int exitCode = 0;
    std::string message;
};

using LaunchParseResult = std::variant<LaunchOptions, LaunchExit>;

// The folders used when the command line does not name them.
struct LaunchDefaults {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;

    // The data folder from the environment and the assets folder compiled into the program.
    static LaunchDefaults FromEnvironment();
};

inline constexpr int kUsageExitCode = 2;

// $XDG_DATA_HOME/orv-game when that is an absolute path, else ~/.local/share/orv-game, else a
// folder beside the working directory. Either argument may be null.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);

// `args` excludes the program name.
LaunchParseResult ParseLaunchOptions(std::span<const std::string> args,
                                     const LaunchDefaults& defaults);
LaunchParseResult ParseLaunchOptions(int argc, const char* const* argv);

}  // namespace app
