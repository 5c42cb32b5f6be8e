// Template scenes opened as the first content scene in a real window: one screenshot of each
// shows its items where the scene puts them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/WindowHost.h"
#include "support/ChildProcess.h"
#include "support/CopiedAssets.h"
#include "support/PngFile.h"
#include "support/TempFolder.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

struct Rgb {
    int r, g, b;
};

bool Near(const std::uint8_t* pixel, Rgb colour) {
    return std::abs(pixel[0] - colour.r) + std::abs(pixel[1] - colour.g) +
               std::abs(pixel[2] - colour.b) <
           60;
}

class TemplateScene : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!app::DisplayAvailable()) {
            GTEST_SKIP() << "no display";
        }
    }

    // Runs the game in a window on a copy of the assets that opens `scene`, and reads the
    // screenshot of its last frame.
    testsupport::PngPicture Screenshot(const std::string& scene, int frames) {
        testsupport::CopyAssetsWithStartupScene(folder_ / "assets", scene);
        const std::string shot = (folder_ / "shot.png").string();
        testsupport::ProcessRun run;
        run.args = {ORV_GAME_PROGRAM,
                    "--window",
                    std::to_string(kWidth) + "x" + std::to_string(kHeight),
                    "--frames",
                    std::to_string(frames),
                    "--dt",
                    "0.02",
                    "--report",
                    "--screenshot",
                    shot,
                    "--assets",
                    (folder_ / "assets").string(),
                    "--data-dir",
                    (folder_ / "data").string()};
        run.environment = {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
        const testsupport::Finished finished = testsupport::RunProcess(run);
        EXPECT_EQ(finished.exitCode, 0) << finished.output;
        EXPECT_EQ(finished.output.find("running headless"), std::string::npos) << finished.output;
        EXPECT_NE(finished.output.find("\"activeScene\":\"" + scene + "\""), std::string::npos)
            << finished.output;
        EXPECT_NE(finished.output.find("\"errors\":0"), std::string::npos) << finished.output;
        return testsupport::ReadPng(shot);
    }

    // Pixels of a band near a colour.
    static int Count(const testsupport::PngPicture& picture, int left, int bottom, int width,
                     int height, Rgb colour) {
        int count = 0;
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                count += Near(picture.At(x, y), colour) ? 1 : 0;
            }
        }
        return count;
    }

    testsupport::TempFolder folder_;
};

using ClearSceneOnADisplay = TemplateScene;

// The scene's colours, and where its items land on a 360 x 640 window (a third of the
// 1080 x 1920 canvas): the meter 280 x 40 around (180, 400) with its red middle seventh and a
// white needle 67 high, the bonus text around (180, 320), the stop button around (180, 220)
// and the reward button around (180, 147).
const Rgb kBackdrop{30, 42, 74};
const Rgb kMeter{242, 201, 76};
const Rgb kMiddle{235, 87, 87};
const Rgb kWhite{255, 255, 255};
const Rgb kReward{61, 190, 90};

// The logo runs its 153 frames first; then 150 frames of the clear screen.
TEST_F(ClearSceneOnADisplay, AScreenshotShowsTheMeterTheNeedleTheTextAndTheButtons) {
    const testsupport::PngPicture shot = Screenshot("Clear", 303);
    ASSERT_TRUE(shot.error.empty()) << shot.error;
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    const int all = kWidth * kHeight;
    EXPECT_GT(all - Count(shot, 0, 0, kWidth, kHeight, kBackdrop), all / 10) << "not blank";
    EXPECT_GT(Count(shot, 40, 385, 280, 30, kMeter), 180 * 30) << "the meter's background";
    EXPECT_GT(Count(shot, 160, 385, 40, 30, kMiddle), 25 * 30) << "its middle seventh";
    // Above the meter only the needle stands out.
    const int needle = Count(shot, 30, 424, 300, 6, kWhite);
    EXPECT_GE(needle, 4 * 6) << "the needle";
    EXPECT_LE(needle, 12 * 6) << "the needle alone";
    EXPECT_GT(Count(shot, 80, 290, 200, 60, kWhite), 40) << "the bonus text's glyphs";
    EXPECT_GT(Count(shot, 90, 205, 20, 30, kMiddle), 15 * 30)
        << "the stop button, left of its label";
    EXPECT_GT(Count(shot, 90, 132, 20, 30, kReward), 15 * 30) << "the reward button";
}

}  // namespace
