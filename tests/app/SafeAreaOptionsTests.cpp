/*
 * Checks how insets given as left, top, right, bottom turn into a safe rectangle whose y counts up
 * from the bottom edge, first through the plain function and then through HeadlessHost, which puts
 * the result on the process-wide Screen when events are pumped.
 */
#include <gtest/gtest.h>

#include "app/HeadlessHost.h"
#include "app/LaunchOptions.h"
#include "app/ScreenShape.h"
#include "engine/render/Screen.h"

namespace {

using app::SafeAreaInsets;

TEST(SafeAreaWithin, InsetsComeOffTheirEdgesAndAPixelIsAlwaysLeft) {
    struct Case {
        const char* name;
        int width, height;
        SafeAreaInsets insets;
        engine::Rect expected;
    };
    // In "every side", 1080 - 10 - 20 gives width 1050, 1920 - 120 - 40 gives height 1760, and y
    // is the bottom inset, 40. Where 80 + 80 exceeds a width of 100, one pixel remains at x 80.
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
    // Screen is shared by the whole test program, hence a reset before and after.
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
