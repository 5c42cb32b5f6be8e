/*
 * Turns the command line into LaunchOptions, or into a LaunchExit with an exit code and a message.
 * CLI11 sorts the arguments and collects each option's value as raw text; Take then runs that
 * option's parser and stores the value or the first error. Parsers return either the value or a
 * BadValue, from which UsageError builds the message. Defaults go into the options before parsing,
 * so an option left out keeps its default. The safe area is checked against the screen size, so
 * --window has to be taken before it.
 */
#include "app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/EscapedText.h"
#include "engine/render/Screen.h"

#ifndef ORV_DEFAULT_ASSETS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define ORV_DEFAULT_ASSETS_DIR "assets"
#endif

namespace app {
namespace {

constexpr const char* kProgram = "orv-game";

// Values are taken as text and checked here, so that every bad value gets the same kind of
// message, naming the option and the value.
struct BadValue {
    // What is wrong with the value, without the option's name; Take puts that in front.
    std::string text;
};

LaunchExit UsageError(const std::string& what) {
    return LaunchExit{kUsageExitCode, std::string(kProgram) + ": " + what};
}

// An echoed value keeps the message on one line, whatever bytes it holds.
std::string Quoted(const std::string& value) {
    return "'" + engine::EscapeControlCharacters(value) + "'";
}

// For a 32-bit unsigned type and the text 5000000000 this gives "'5000000000' is out of range (0
// to 4294967295)".
template <typename Int>
BadValue OutOfRange(const std::string& text) {
    return BadValue{Quoted(text) + " is out of range (" +
                    std::to_string(std::numeric_limits<Int>::min()) + " to " +
                    std::to_string(std::numeric_limits<Int>::max()) + ")"};
}

// from_chars reads no sign into an unsigned type, yet "-1" is a number, just not one that fits.
bool IsNegativeWholeNumber(const std::string& text) {
    std::int64_t ignored = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, ignored);
    // A number too long even for 64 bits still counts as negative, while -1x does not, because
    // parsing stops before its end.
    return text.starts_with('-') && stop == end &&
           (error == std::errc{} || error == std::errc::result_out_of_range);
}

// The whole text has to be the number. For an unsigned type 7 gives 7, 7x is not a whole number
// because parsing stops at the x, and -1 is out of range. from_chars skips no spaces and takes no
// plus sign, so " 7" and "+7" are refused too.
template <typename Int>
std::variant<Int, BadValue> ParseWholeNumber(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range ||
        (std::is_unsigned_v<Int> && IsNegativeWholeNumber(text))) {
        return OutOfRange<Int>(text);
    }
    if (error != std::errc{} || stop != end || text.empty()) {
        return BadValue{Quoted(text) + " is not a whole number"};
    }
    return value;
}

// Also parses --stages, which has the same lower limit of 1. A BadValue from the number parser
// passes through unchanged.
std::variant<std::int64_t, BadValue> ParseFrameCount(const std::string& text) {
    auto parsed = ParseWholeNumber<std::int64_t>(text);
    if (auto* frames = std::get_if<std::int64_t>(&parsed); frames && *frames < 1) {
        return BadValue{Quoted(text) + " must be at least 1"};
    }
    return parsed;
}

std::variant<float, BadValue> ParseStep(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts inf and nan as floats, so they have to be refused here; nan would also
    // slip past the comparison with 0 below.
    if (error != std::errc{} || stop != end || text.empty() || !std::isfinite(value)) {
        return BadValue{Quoted(text) + " is not a number of seconds"};
    }
    if (value <= 0.0f) {
        return BadValue{Quoted(text) + " must be greater than 0"};
    }
    return value;
}

std::variant<std::filesystem::path, BadValue> ParseFolder(const std::string& text) {
    if (text.empty()) {
        return BadValue{"the folder name is empty"};
    }
    return std::filesystem::path(text);
}

// Whole numbers joined by an x, e.g. 720x1280.
std::variant<WindowSize, BadValue> ParseWindowSize(const std::string& text) {
    constexpr int kMinSide = 16;
    constexpr int kMaxSide = 16384;
    // Only the first x splits the text: 1x2x3 leaves 2x3 as the height, which is not a whole
    // number. Without an x the height is parsed from empty text and fails as well.
    const std::size_t split = text.find_first_of("xX");
    const auto width = ParseWholeNumber<int>(text.substr(0, split));
    const auto height =
        ParseWholeNumber<int>(split == std::string::npos ? "" : text.substr(split + 1));
    if (std::holds_alternative<BadValue>(width) || std::holds_alternative<BadValue>(height)) {
        return BadValue{Quoted(text) + " is not a size like 720x1280"};
    }
    const WindowSize size{std::get<int>(width), std::get<int>(height)};
    // The smaller side is held to the lower limit and the larger to the upper, which covers both:
    // 10x800 fails because 10 is below 16.
    if (std::min(size.width, size.height) < kMinSide ||
        std::max(size.width, size.height) > kMaxSide) {
        return BadValue{Quoted(text) + " is out of range (each side " + std::to_string(kMinSide) +
                        " to " + std::to_string(kMaxSide) + ")"};
    }
    return size;
}

// Four whole numbers joined by commas, e.g. 0,80,0,40, none of them negative.
std::variant<SafeAreaInsets, BadValue> ParseSafeAreaInsets(const std::string& text) {
    int values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three values end at a comma and the fourth takes all that is left, so
        // 0,80,0,40,5 fails on "40,5". A missing comma yields a blank BadValue, whose text is
        // never shown because the message below replaces it.
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        const auto parsed = comma == std::string::npos
                                ? std::variant<int, BadValue>{BadValue{}}
                                : ParseWholeNumber<int>(text.substr(start, comma - start));
        if (std::holds_alternative<BadValue>(parsed)) {
            return BadValue{Quoted(text) +
                            " is not four insets like 0,80,0,40 (left,top,right,bottom)"};
        }
        values[i] = std::get<int>(parsed);
        if (values[i] < 0) {
            return BadValue{Quoted(text) + ": an inset cannot be negative"};
        }
        start = comma + 1;
    }
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

// The insets must leave some of the screen the run starts with: the window's, or the headless
// phone screen's.
std::optional<LaunchExit> CheckSafeAreaLeavesRoom(const LaunchOptions& options,
                                                  const std::string& text) {
    // A headless run ignores --window here and is measured against the engine's default screen.
    const WindowSize screen =
        options.headless ? WindowSize{engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight}
                         : options.window.value_or(kDefaultWindowSize);
    const SafeAreaInsets& insets = *options.safeArea;
    // In 64 bits: two insets near the largest int still add up.
    const auto across = std::int64_t{insets.left} + insets.right;
    const auto down = std::int64_t{insets.top} + insets.bottom;
    // The sums must be strictly smaller than the sides. On the default 1280x720 window, insets of
    // 0,360,0,360 add up to 720 down and are refused, while 0,360,0,359 leave one row.
    if (across < screen.width && down < screen.height) {
        return std::nullopt;
    }
    return UsageError("--safe-area: " + Quoted(text) + " leaves nothing of the " +
                      std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                      " screen");
}

std::variant<std::filesystem::path, BadValue> ParseFile(const std::string& text) {
    if (text.empty()) {
        return BadValue{"the file name is empty"};
    }
    return std::filesystem::path(text);
}

std::variant<UrlOpening, BadValue> ParseUrlOpening(const std::string& text) {
    if (text == "record") {
        return UrlOpening::Record;
    }
    if (text == "browser") {
        return UrlOpening::Browser;
    }
    return BadValue{Quoted(text) + " is neither record nor browser"};
}

// Parses one option's text into its field; the first bad value becomes the run's error.
template <typename Field, typename Parser>
void Take(const std::optional<std::string>& text, const char* option, Parser parse, Field& field,
          std::optional<LaunchExit>& error) {
    // Once an error is set, later options are skipped, so the one reported is the first in the
    // order of the Take calls, not the first on the command line.
    if (!text || error) {
        return;
    }
    auto parsed = parse(*text);
    if (auto* bad = std::get_if<BadValue>(&parsed)) {
        error = UsageError(std::string(option) + ": " + bad->text);
        return;
    }
    // Index 0 is the value in every parser's result, with BadValue second; the field may be a
    // plain value or an optional.
    field = std::move(std::get<0>(parsed));
}

std::string DescribeUnexpected(const std::string& arg) {
    // A lone dash has no option name after it, so it is reported as an argument.
    if (arg.size() > 1 && arg[0] == '-') {
        return "unknown option " + Quoted(arg) + " (see --help)";
    }
    return "unexpected argument " + Quoted(arg) + " (see --help)";
}

// CLI11's own messages can span lines and echo values; the caller prints one line.
std::string OneLine(std::string text) {
    // Line breaks become spaces before the escaping, which would otherwise spell them out in the
    // message.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return engine::EscapeControlCharacters(text);
}

}  // namespace

std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative or blank value is not an absolute path and falls through to the home folder.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / kProgram;
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / kProgram;
    }
    return std::filesystem::path(std::string(kProgram) + "-data");
}

LaunchDefaults LaunchDefaults::FromEnvironment() {
    return LaunchDefaults{DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
                          std::filesystem::path(ORV_DEFAULT_ASSETS_DIR)};
}

LaunchParseResult ParseLaunchOptions(std::span<const std::string> args,
                                     const LaunchDefaults& defaults) {
    LaunchOptions options;
    options.dataDir = defaults.dataDir;
    options.assetsDir = defaults.assetsDir;

    // One raw text per option; an unset one means the option was not given, and Take then leaves
    // its field alone.
    std::optional<std::string> frames, dt, dataDir, assetsDir, seed;
    std::optional<std::string> window, screenshot, stages, safeArea, openUrls;

    CLI::App cli{"Runs the game. Without --frames it runs until interrupted (Ctrl+C).", kProgram};
    // Unknown arguments are collected instead of making the parse throw, so that
    // DescribeUnexpected can word the message.
    cli.allow_extras();
    // Flags carry no text to check, so they are written straight into the options.
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", frames, "Stop after N frames (N >= 1)")->type_name("N");
    cli.add_option("--dt", dt, "Fixed time step per frame; the loop then runs as fast as it can")
        ->type_name("SECONDS");
    // The default_str texts here only serve the help; the defaults in force were copied into the
    // options above.
    cli.add_option("--data-dir", dataDir, "Folder of the preference file and service logs")
        ->type_name("DIR")
        ->default_str(defaults.dataDir.string());
    cli.add_option("--assets", assetsDir, "Folder of scenes, templates and other assets")
        ->type_name("DIR")
        ->default_str(defaults.assetsDir.string());
    cli.add_option("--seed", seed, "Seed of the shared random generator")->type_name("N");
    cli.add_flag("--report", options.report, "Print a JSON summary of the final state at exit");
    cli.add_flag("--autoplay", options.autoplay,
                 "Let the bot play: collect, unload, buy grades, clean and replay");
    cli.add_option("--stages", stages, "With --autoplay: end the run once N stages are cleared")
        ->type_name("N");
    cli.add_option("--window", window, "Window size, e.g. 720x1280 for a phone held upright")
        ->type_name("WxH")
        ->default_str(std::to_string(kDefaultWindowSize.width) + "x" +
                      std::to_string(kDefaultWindowSize.height));
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file at exit")
        ->type_name("FILE");
    cli.add_option("--safe-area", safeArea, "Pixels kept clear at each edge, e.g. 0,80,0,40")
        ->type_name("L,T,R,B");
    cli.add_option(
           "--open-urls", openUrls,
           "Web addresses the game opens: record them in the data folder, or open them "
           "in the browser (only ever in a window run, and never while ORV_OPEN_URLS=record "
           "or CI is set)")
        ->type_name("record|browser")
        ->default_str("browser for an interactive window run, else record");

    // CLI11 takes its arguments last-first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11's CallForHelp is itself a ParseError, so its handler must come first, or --help would
    // end as a usage error.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::string help = cli.help();
        while (!help.empty() && help.back() == '\n') {
            help.pop_back();
        }
        return LaunchExit{0, std::move(help)};
    } catch (const CLI::ParseError& e) {
        return UsageError(OneLine(e.what()));
    }
    // Runs before any value is checked, so an unknown option is reported ahead of a bad value.
    if (auto extras = cli.remaining(); !extras.empty()) {
        return UsageError(DescribeUnexpected(extras.front()));
    }

    std::optional<LaunchExit> error;
    Take(frames, "--frames", ParseFrameCount, options.frames, error);
    Take(dt, "--dt", ParseStep, options.dt, error);
    Take(dataDir, "--data-dir", ParseFolder, options.dataDir, error);
    Take(assetsDir, "--assets", ParseFolder, options.assetsDir, error);
    Take(seed, "--seed", ParseWholeNumber<std::uint32_t>, options.seed, error);
    Take(stages, "--stages", ParseFrameCount, options.stages, error);
    Take(window, "--window", ParseWindowSize, options.window, error);
    Take(screenshot, "--screenshot", ParseFile, options.screenshot, error);
    Take(safeArea, "--safe-area", ParseSafeAreaInsets, options.safeArea, error);
    // The raw text can be read here because options.safeArea is only ever filled from it. Without
    // the test for an earlier error, a bad --window would be measured as the default size and its
    // message could be overwritten.
    if (!error && options.safeArea) {
        error = CheckSafeAreaLeavesRoom(options, *safeArea);
    }
    Take(openUrls, "--open-urls", ParseUrlOpening, options.openUrls, error);
    if (error) {
        return *error;
    }
    return options;
}

LaunchParseResult ParseLaunchOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseLaunchOptions(args, LaunchDefaults::FromEnvironment());
}

}  // namespace app
