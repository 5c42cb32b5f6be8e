#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/HeadlessHost.h"
#include "app/LaunchOptions.h"
#include "app/ScreenShape.h"
#include "engine/render/Screen.h"

namespace {

using app::SafeAreaInsets;

app::LaunchParseResult Parse(const std::vector<std::string>& args) {
    return app::ParseLaunchOptions(args, app::LaunchDefaults{"/data", "/assets"});
}

TEST(SafeAreaOption, FourInsetsThatLeaveRoomOnTheRunsScreen) {
    struct Case {
        std::vector<std::string> args;
        std::optional<SafeAreaInsets> insets;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{"--safe-area", "0,80,0,40"}, SafeAreaInsets{0, 80, 0, 40}},
        {{"--safe-area=1,2,3,4", "--headless"}, SafeAreaInsets{1, 2, 3, 4}},
        // Up to one pixel short of each side: 1280x720 is the default window.
        {{"--safe-area", "1000,0,279,719"}, SafeAreaInsets{1000, 0, 279, 719}},
        {{"--safe-area", "0,1000,0,919", "--headless"}, SafeAreaInsets{0, 1000, 0, 919}},
        {{"--safe-area", "0,700,0,579", "--window", "360x1280"}, SafeAreaInsets{0, 700, 0, 579}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const app::LaunchParseResult result = Parse(c.args);
        const auto* options = std::get_if<app::LaunchOptions>(&result);
        ASSERT_NE(options, nullptr) << std::get<app::LaunchExit>(result).message;
        EXPECT_EQ(options->safeArea, c.insets);
    }
}

TEST(SafeAreaOption, HelpNamesIt) {
    const app::LaunchParseResult result = Parse({"--help"});
    const auto* exit = std::get_if<app::LaunchExit>(&result);
    ASSERT_NE(exit, nullptr);
    EXPECT_NE(exit->message.find("--safe-area L,T,R,B"), std::string::npos) << exit->message;
}

TEST(SafeAreaWithin, InsetsComeOffTheirEdgesAndAPixelIsAlwaysLeft) {
    struct Case {
        const char* name;
        int width, height;
        SafeAreaInsets insets;
        engine::Rect expected;
    };
    const Case cases[] = {
        {"none", 1080, 2400, {}, {0, 0, 1080, 2400}},
        {"a notch at the top", 1080, 2400, {0, 120, 0, 0}, {0, 0, 1080, 2280}},
        {"every side", 1080, 1920, {10, 120, 20, 40}, {10, 40, 1050, 1760}},
        {"a window smaller than the insets", 100, 50, {80, 40, 80, 40}, {80, 40, 1, 1}},
        {"a one-pixel window", 1, 1, {5, 5, 5, 5}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Rect area = app::SafeAreaWithin(c.width, c.height, c.insets);
        EXPECT_FLOAT_EQ(area.x, c.expected.x);
        EXPECT_FLOAT_EQ(area.y, c.expected.y);
        EXPECT_FLOAT_EQ(area.width, c.expected.width);
        EXPECT_FLOAT_EQ(area.height, c.expected.height);
    }
}

TEST(SafeAreaWithin, TheHeadlessHostSetsItOnTheScreenEachFrame) {
    engine::Screen::Reset();
    app::HeadlessHost host(SafeAreaInsets{0, 100, 0, 50});
    ASSERT_TRUE(host.PumpEvents());
    EXPECT_FLOAT_EQ(engine::Screen::SafeArea().y, 50.0f);
    EXPECT_FLOAT_EQ(engine::Screen::SafeArea().height, 1770.0f);

    engine::Screen::SetSize(1920, 1080);  // turned: the size resets the area, the host refits
    host.PumpEvents();
    EXPECT_FLOAT_EQ(engine::Screen::SafeArea().width, 1920.0f);
    EXPECT_FLOAT_EQ(engine::Screen::SafeArea().height, 930.0f);
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::Reset();
}

}  // namespace
