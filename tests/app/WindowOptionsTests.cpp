/*
 * Covers the options that shape a window run, the check for a display, and the writing of
 * screenshots. Argument lists go through the same parser as every other launch option; good ones
 * are compared field by field and bad ones by their complete message. The screenshot tests write
 * PNG files into a temporary folder and read them back with a separate reader, so pixels are
 * compared after a full round trip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/Screenshot.h"
#include "app/WindowHost.h"
#include "support/PngFile.h"
#include "support/TempFolder.h"

namespace {

const app::LaunchDefaults kDefaults{"/data", "/assets"};

app::LaunchParseResult Parse(const std::vector<std::string>& args) {
    return app::ParseLaunchOptions(args, kDefaults);
}

// An empty optional means the option was not given. The parser leaves it empty and does not fill
// in a default, so a case with only a safe area still expects no window size.
struct WindowCase {
    std::vector<std::string> args;
    std::optional<app::WindowSize> window;
    std::optional<std::filesystem::path> screenshot;
    std::optional<app::SafeAreaInsets> safeArea;
};

TEST(WindowOptionsAreParsed, SizeScreenshotFileAndSafeArea) {
    using app::SafeAreaInsets;
    using app::WindowSize;
    // The size limits are inclusive, as 16x16384 shows, and a capital X separates the sides too.
    // Insets are measured against the screen the run will have and must leave a pixel each way: on
    // 1280x720, 1000 + 279 leaves 1 column and 719 leaves 1 row; headless, 1000 + 919 leaves 1 of
    // 1920 rows; with a 360x1280 window, 700 + 579 leaves 1 of 1280.
    const std::vector<WindowCase> cases = {
        {{}, std::nullopt, std::nullopt, std::nullopt},
        {{"--window", "720x1280"}, WindowSize{720, 1280}, std::nullopt, std::nullopt},
        {{"--window=1280X720"}, WindowSize{1280, 720}, std::nullopt, std::nullopt},
        {{"--window", "16x16384"}, WindowSize{16, 16384}, std::nullopt, std::nullopt},
        {{"--screenshot", "out/shot.png"},
         std::nullopt,
         std::filesystem::path("out/shot.png"),
         std::nullopt},
        // Four insets that leave room on the run's screen.
        {{"--safe-area", "0,80,0,40"}, std::nullopt, std::nullopt, SafeAreaInsets{0, 80, 0, 40}},
        {{"--safe-area=1,2,3,4", "--headless"},
         std::nullopt,
         std::nullopt,
         SafeAreaInsets{1, 2, 3, 4}},
        // Up to one pixel short of each side: 1280x720 is the default window.
        {{"--safe-area", "1000,0,279,719"},
         std::nullopt,
         std::nullopt,
         SafeAreaInsets{1000, 0, 279, 719}},
        {{"--safe-area", "0,1000,0,919", "--headless"},
         std::nullopt,
         std::nullopt,
         SafeAreaInsets{0, 1000, 0, 919}},
        {{"--safe-area", "0,700,0,579", "--window", "360x1280"},
         WindowSize{360, 1280},
         std::nullopt,
         SafeAreaInsets{0, 700, 0, 579}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const app::LaunchParseResult result = Parse(c.args);
        const auto* options = std::get_if<app::LaunchOptions>(&result);
        // The message is built only when the assertion fails, which is exactly when the variant
        // holds a LaunchExit for std::get to read.
        ASSERT_NE(options, nullptr) << std::get<app::LaunchExit>(result).message;
        EXPECT_EQ(options->window, c.window);
        EXPECT_EQ(options->screenshot, c.screenshot);
        EXPECT_EQ(options->safeArea, c.safeArea);
    }
}

TEST(WindowOptionsAreParsed, BadValuesNameTheOption) {
    const std::string kInsetsShape = " is not four insets like 0,80,0,40 (left,top,right,bottom)";
    // Insets of 640 + 640 use up all 1280 columns, and 1000 + 920 all 1920 rows. That last case is
    // judged against the headless screen although --headless comes after the insets, so the fit
    // can be decided only once all arguments are read. Two insets of 2147483647 add up to more
    // than a 32-bit int holds, and the sum must still count as too large. A number too big for one
    // inset, 99999999999, gets the message about the shape.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--window", "720"}, "--window: '720' is not a size like 720x1280"},
        {{"--window", "720x"}, "--window: '720x' is not a size like 720x1280"},
        {{"--window", "x1280"}, "--window: 'x1280' is not a size like 720x1280"},
        {{"--window", "720x1280x2"}, "--window: '720x1280x2' is not a size like 720x1280"},
        {{"--window", "-720x1280"},
         "--window: '-720x1280' is out of range (each side 16 to 16384)"},
        {{"--window", "15x100"}, "--window: '15x100' is out of range (each side 16 to 16384)"},
        {{"--window", "100x16385"},
         "--window: '100x16385' is out of range (each side 16 to 16384)"},
        {{"--screenshot", ""}, "--screenshot: the file name is empty"},
        {{"--safe-area", "0,80,0"}, "--safe-area: '0,80,0'" + kInsetsShape},
        {{"--safe-area", "0,80,0,40,5"}, "--safe-area: '0,80,0,40,5'" + kInsetsShape},
        {{"--safe-area", "0,,0,40"}, "--safe-area: '0,,0,40'" + kInsetsShape},
        {{"--safe-area", "0, 80,0,40"}, "--safe-area: '0, 80,0,40'" + kInsetsShape},
        {{"--safe-area", "0,99999999999,0,0"}, "--safe-area: '0,99999999999,0,0'" + kInsetsShape},
        {{"--safe-area", "0,-1,0,0"}, "--safe-area: '0,-1,0,0': an inset cannot be negative"},
        {{"--safe-area", "640,0,640,0"},
         "--safe-area: '640,0,640,0' leaves nothing of the 1280x720 screen"},
        {{"--safe-area", "0,1000,0,920", "--headless"},
         "--safe-area: '0,1000,0,920' leaves nothing of the 1080x1920 screen"},
        {{"--safe-area", "0,2147483647,0,2147483647", "--window", "360x640"},
         "--safe-area: '0,2147483647,0,2147483647' leaves nothing of the 360x640 screen"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const app::LaunchParseResult result = Parse(args);
        const auto* exit = std::get_if<app::LaunchExit>(&result);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->exitCode, app::kUsageExitCode);
        // The whole message is compared here, not a fragment, so any change of wording in the
        // parser has to be repeated in the table.
        EXPECT_EQ(exit->message, "orv-game: " + message);
    }
}

// Either display name is enough, and an empty string counts the same as a missing one.
TEST(DisplayIsThereWhenOneIsNamed, X11OrWayland) {
    EXPECT_FALSE(app::DisplayAvailable(nullptr, nullptr));
    EXPECT_FALSE(app::DisplayAvailable("", ""));
    EXPECT_TRUE(app::DisplayAvailable(":0", nullptr));
    EXPECT_TRUE(app::DisplayAvailable("", "wayland-0"));
}

// GoogleTest builds a new fixture for each test, so each one writes into its own folder.
class ScreenshotFiles : public ::testing::Test {
  protected:
    testsupport::TempFolder folder_;
};

TEST_F(ScreenshotFiles, PngHoldsThePixelsTopRowFirstAndOpaque) {
    // 3 x 2: a red, green, blue top row over a half-transparent grey one.
    const app::Screenshot shot{3, 2, {255, 0,   0,   0,   0,   255, 0,   0,   0,   0,   255, 0,
                                      128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128}};
    const std::filesystem::path file = folder_ / "shot.png";
    std::string error;
    ASSERT_TRUE(shot.WritePng(file, error)) << error;

    const testsupport::PngPicture read = testsupport::ReadPng(file);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    // The input's alpha bytes, 0 in the top row and 128 below, all come back as 255, while the
    // colour bytes are neither changed nor scaled by the old alpha.
    const std::vector<std::uint8_t> opaque = {255, 0,   0,   255, 0,   255, 0,   255,
                                              0,   0,   255, 255, 128, 128, 128, 255,
                                              128, 128, 128, 255, 128, 128, 128, 255};
    EXPECT_EQ(read.rgba, opaque);
}

TEST_F(ScreenshotFiles, WrongSizeOrUnwritablePlaceIsAnError) {
    std::string error;
    // Twelve bytes are 2x2 pixels of three bytes, but four per pixel need 16. The extra
    // parentheses keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_FALSE((app::Screenshot{2, 2, std::vector<std::uint8_t>(12)}.WritePng(
        folder_ / "short.png", error)));
    EXPECT_NE(error.find("not 2x2 RGBA"), std::string::npos) << error;

    // Cleared so that the next check cannot see text left by the first failure.
    error.clear();
    const app::Screenshot fine{1, 1, {1, 2, 3, 4}};
    // The pixels are valid this time; the missing parent folder alone makes the write fail, so
    // WritePng must not create it.
    EXPECT_FALSE(fine.WritePng(folder_.Path() / "no-such-folder" / "shot.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
