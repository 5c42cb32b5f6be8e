/*
 * Opens a real SDL window with an OpenGL context and checks that the engine's Screen state follows
 * it. Size changes reach Screen when the window pumps its events, so the tests pump before reading
 * the size, and wait where the display server may lag. Without a display the tests skip.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/render/Screen.h"
#include "support/DisplayNamed.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

// These open a real window, so they run only where a display is named: scripts/test runs them
// under Xvfb (their CTest label is "window").
namespace {

using engine::Screen;
using engine::ScreenOrientation;

class SdlWindowOnADisplay : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        if (!testsupport::DisplayNamed()) {
            GTEST_SKIP() << "no display";
        }
        std::string error;
        window_ = engine::SdlWindow::Open({320, 480, "orv-tests"}, error);
        ASSERT_NE(window_, nullptr) << error;
    }

    // The display server applies a new size in its own time; pumps until the screen has it.
    bool PumpUntilScreenIs(int width, int height) {
        // The first function is the condition and the second the work done while waiting; without
        // pumping, Screen would not learn of the new size.
        return testsupport::WaitFor(
            [&] { return Screen::Width() == width && Screen::Height() == height; },
            [this] { window_->PumpEvents(); });
    }

    std::unique_ptr<engine::SdlWindow> window_;
};

TEST_F(SdlWindowOnADisplay, HasACoreContextOfAtLeast33) {
    int major = 0;
    int minor = 0;
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    // Packs the version into one number for comparing: 3.3 gives 33 and 4.1 gives 41.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
}

TEST_F(SdlWindowOnADisplay, ScreenSizeOrientationAndSafeAreaFollowTheWindow) {
    ASSERT_TRUE(PumpUntilScreenIs(320, 480));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(window_->PixelWidth(), 320);

    // Resizes through SDL, not the engine's window, so Screen has to pick up a change it did not
    // make itself.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 360);
    ASSERT_TRUE(PumpUntilScreenIs(640, 360)) << Screen::Width() << "x" << Screen::Height();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::SafeArea(), (engine::Rect{0, 0, 640, 360}));
}

TEST_F(SdlWindowOnADisplay, ANewEngineRunGetsTheWindowSizeBackAtTheNextPump) {
    ASSERT_TRUE(PumpUntilScreenIs(320, 480));
    Screen::Reset();
    // A single pump must do: the window keeps its size, so the test cannot count on a resize to
    // fill Screen again.
    window_->PumpEvents();
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 480);
}

}  // namespace
