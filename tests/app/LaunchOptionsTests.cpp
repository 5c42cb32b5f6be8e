/*
 * Feeds tables of argument lists to app::ParseLaunchOptions and checks which side of the returned
 * variant comes back: LaunchOptions for a run, or LaunchExit with a message and an exit code.
 * Accepted cases compare the whole options object, so a stray change to another compared field
 * fails too. Rejected cases check the exit code, the program prefix, a piece of the message and
 * that no raw ASCII control character is echoed. The default data folder has a table of its own,
 * with the environment values passed in as arguments, so no test here depends on the machine's
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/LaunchOptions.h"

namespace app {

// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in the namespace of
// LaunchOptions. Optional fields print "-" when unset, which keeps an absent seed apart from a
// seed of 0.
void PrintTo(const LaunchOptions& o, std::ostream* os) {
    *os << "{headless=" << o.headless << " frames=" << (o.frames ? std::to_string(*o.frames) : "-")
        << " dt=" << (o.dt ? std::to_string(*o.dt) : "-") << " dataDir=" << o.dataDir
        << " assetsDir=" << o.assetsDir << " seed=" << (o.seed ? std::to_string(*o.seed) : "-")
        << " report=" << o.report << " autoplay=" << o.autoplay << "}";
}

}  // namespace app

namespace {

using app::LaunchExit;
using app::LaunchOptions;

// Fixed folders stand in for what a real start would work out. The help test also looks for this
// assets folder in the message.
const app::LaunchDefaults kDefaults{"/home/u/.local/share/orv-game", "/opt/orv/assets"};

// The expected result of an empty argument list: the built-in field values plus the two folders,
// which come from the caller of the parser.
LaunchOptions Defaults() {
    LaunchOptions options;
    options.dataDir = kDefaults.dataDir;
    options.assetsDir = kDefaults.assetsDir;
    return options;
}

// Takes any callable that accepts a LaunchOptions&. A case names just the fields its arguments
// should change, and everything else is thereby expected to keep its default.
template <typename Change>
LaunchOptions DefaultsWith(Change change) {
    LaunchOptions options = Defaults();
    change(options);
    return options;
}

// The list holds the arguments alone, without a program name in front: a first element such as
// "stage1" is itself judged as an argument.
app::LaunchParseResult Parse(const std::vector<std::string>& args) {
    return app::ParseLaunchOptions(args, kDefaults);
}

struct AcceptedCase {
    const char* name;
    std::vector<std::string> args;
    LaunchOptions expected;
};

TEST(LaunchOptionsAcceptWellFormedArguments, ProduceTheOptions) {
    const std::vector<AcceptedCase> cases = {
        {"nothing gives the defaults", {}, Defaults()},
        {"every option",
         {"--headless", "--frames", "60", "--dt", "0.02", "--data-dir", "/tmp/d", "--assets",
          "/tmp/a", "--seed", "4294967295", "--report", "--autoplay", "--stages", "2"},
         DefaultsWith([](LaunchOptions& o) {
             o.headless = true;
             o.frames = 60;
             o.dt = 0.02f;
             o.dataDir = "/tmp/d";
             o.assetsDir = "/tmp/a";
             // 4294967295 is 2^32 - 1, the largest seed allowed; the rejected cases try
             // 4294967296, one more.
             o.seed = 4294967295u;
             o.report = true;
             o.autoplay = true;
             o.stages = 2;
         })},
        {"values joined with =",
         {"--frames=3", "--dt=1e-3", "--seed=0"},
         DefaultsWith([](LaunchOptions& o) {
             o.frames = 3;
             o.dt = 1e-3f;
             o.seed = 0u;
         })},
        {"frames beyond 32 bits", {"--frames", "5000000000"}, DefaultsWith([](LaunchOptions& o) {
             // 5000000000 is above 2^32 (4294967296), so a frame count squeezed through 32 bits on
             // the way would come out different.
             o.frames = 5000000000LL;
         })},
        {"web addresses recorded", {"--open-urls", "record"}, DefaultsWith([](LaunchOptions& o) {
             o.openUrls = app::UrlOpening::Record;
         })},
        {"web addresses to the browser",
         {"--open-urls=browser"},
         DefaultsWith([](LaunchOptions& o) { o.openUrls = app::UrlOpening::Browser; })},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const app::LaunchParseResult result = Parse(c.args);
        // A rejection is reported with the parser's own message and the loop goes on to the next
        // case. Without the continue, std::get below would throw on the wrong alternative and end
        // the test.
        if (const auto* failure = std::get_if<LaunchExit>(&result)) {
            ADD_FAILURE() << "rejected: " << failure->message;
            continue;
        }
        EXPECT_EQ(std::get<LaunchOptions>(result), c.expected);
    }
}

// The fragment may be as short as the option's name, where a case pins down which option is blamed
// but not the wording.
struct RejectedCase {
    std::vector<std::string> args;
    std::string messageFragment;
};

TEST(LaunchOptionsRejectBadArguments, WithOneLineAndUsageCode) {
    const std::vector<RejectedCase> cases = {
        {{"--vsync", "off"}, "unknown option '--vsync'"},
        {{"stage1"}, "unexpected argument 'stage1'"},
        {{"--frames", "x"}, "--frames: 'x' is not a whole number"},
        {{"--frames", "0"}, "--frames: '0' must be at least 1"},
        {{"--frames", "-4"}, "--frames: '-4' must be at least 1"},
        {{"--frames", "2.5"}, "--frames: '2.5' is not a whole number"},
        {{"--frames", "99999999999999999999"}, "--frames: '99999999999999999999' is out of range"},
        {{"--frames"}, "--frames"},
        {{"--dt", "-1"}, "--dt: '-1' must be greater than 0"},
        {{"--dt", "0"}, "--dt: '0' must be greater than 0"},
        {{"--dt", "fast"}, "--dt: 'fast' is not a number of seconds"},
        {{"--dt", "inf"}, "--dt: 'inf' is not a number of seconds"},
        {{"--seed", "abc"}, "--seed: 'abc' is not a whole number"},
        {{"--seed", "-1"}, "--seed: '-1' is out of range (0 to 4294967295)"},
        {{"--seed", "4294967296"}, "--seed: '4294967296' is out of range"},
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--assets="}, "--assets"},
        {{"--frames", "1", "--frames", "2"}, "--frames"},
        {{"--open-urls", "shell"}, "--open-urls: 'shell' is neither record nor browser"},
        {{"--open-urls", "Browser"}, "--open-urls: 'Browser' is neither record nor browser"},
        // Echoed values keep the message on one line and out of the terminal's control.
        {{"--frames", "1\n2"}, "--frames: '1\\n2' is not a whole number"},
        {{"--seed", "\x01"}, "--seed: '\\x01' is not a whole number"},
        {{"--dt", "0.5\x7f"}, "--dt: '0.5\\x7f' is not a number of seconds"},
        {{"--window", "720x\t1280"}, "--window: '720x\\t1280' is not a size"},
        {{"--vsync\r\n"}, "unknown option '--vsync\\r\\n'"},
        {{"stage\xc2\x85"}, "unexpected argument 'stage\\u0085'"},
        {{"--headless=\x1b[2J"}, "--headless"},
        {{"--frames", "caf\xc3\xa9 C:\\x"}, "--frames: 'caf\xc3\xa9 C:\\x' is not a whole number"},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const app::LaunchParseResult result = Parse(c.args);
        const auto* failure = std::get_if<LaunchExit>(&result);
        // Stops the whole test at the first accepted case, because the checks below read through
        // the pointer.
        ASSERT_NE(failure, nullptr) << "accepted";
        EXPECT_EQ(failure->exitCode, 2);
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        EXPECT_EQ(failure->message.rfind("orv-game: ", 0), 0u) << failure->message;
        EXPECT_NE(failure->message.find(c.messageFragment), std::string::npos) << failure->message;
        // The unsigned char parameter matters: as a signed char, a UTF-8 byte such as c3 would be
        // negative, count as below 0x20 and fail the accented case.
        const bool control = std::any_of(failure->message.begin(), failure->message.end(),
                                         [](unsigned char c) { return c < 0x20 || c == 0x7f; });
        EXPECT_FALSE(control) << failure->message;
    }
}

// Help comes back as a LaunchExit like an error does; the exit code of 0 tells the two apart.
TEST(LaunchOptionsHelp, ExitsZeroWithTheOptionsAndDefaults) {
    const app::LaunchParseResult result = Parse({"--help"});
    const auto* help = std::get_if<LaunchExit>(&result);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->exitCode, 0);
    for (const char* fragment :
         {"--headless", "--frames", "--dt", "--data-dir", "--assets", "--seed", "--report",
          "--autoplay", "--stages", "--open-urls", "--safe-area L,T,R,B", "/opt/orv/assets"}) {
        EXPECT_NE(help->message.find(fragment), std::string::npos) << fragment;
    }
}

// A null pointer stands for a variable that is not set, which has to be told apart from one set to
// an empty string.
struct DataDirCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(LaunchOptionsDefaultDataDir, FollowsXdgThenHome) {
    // XDG_DATA_HOME gets just the program's folder appended, HOME gets .local/share before it, and
    // with neither the result is a relative folder name. An empty XDG_DATA_HOME counts as unset.
    const std::vector<DataDirCase> cases = {
        {"/x/data", "/home/u", "/x/data/orv-game"},
        {nullptr, "/home/u", "/home/u/.local/share/orv-game"},
        {"", "/home/u", "/home/u/.local/share/orv-game"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {"rel/data", "/home/u", "/home/u/.local/share/orv-game"},
        {nullptr, nullptr, "orv-game-data"},
    };
    for (const DataDirCase& c : cases) {
        // Building a std::string from a null pointer is undefined, so unset values are replaced by
        // a label first.
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(app::DefaultDataDir(c.xdgDataHome, c.home), std::filesystem::path(c.expected));
    }
}

}  // namespace
