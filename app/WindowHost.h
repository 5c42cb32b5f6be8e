#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Host.h"
#include "app/LaunchOptions.h"
#include "app/Screenshot.h"

namespace engine {
class Renderer;
class SdlWindow;
}  // namespace engine

namespace app {

// A desktop window with the OpenGL renderer: pumps the window's events (input, pause and focus
// notices, resizing, closing) before each frame, after which the screen has the drawable's
// size and shape (portrait unless wider than high) and the safe area the run's insets leave, lends
// the runtime the renderer that draws the frame inside its tick, and shows each frame after it.
// While the window is minimised nothing is drawn.
//
// With a screenshot asked for, the last frame is kept: read back before it is shown when the
// run has a frame count (so the picture is exactly that frame), else read back at Finish.
class WindowHost final : public Host {
  public:
    // Opens the window at the size the options ask and makes its renderer ready; null with the
    // reason in `error` when either fails.
    static std::unique_ptr<WindowHost> Open(const LaunchOptions& options, std::string& error);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    engine::AudioDeviceFactory AudioOutput() const override;
    bool PumpEvents() override;
    engine::Renderer* FrameRenderer() override;
    void Present() override;
    std::shared_ptr<OrvFramework::Platform::UrlOpener> Browser() const override;

    // Ends the window's part of the run: writes the screenshot when one was asked for, then
    // releases what the renderer made. False, after one error line, when the screenshot could
    // not be written. Only the first call does anything; the destructor makes it otherwise.
    bool Finish();

  private:
    WindowHost(std::unique_ptr<engine::SdlWindow> window,
               std::unique_ptr<engine::Renderer> renderer, const LaunchOptions& options);
    bool IsScreenshotFrame() const;
    bool ReadLastFrame();

    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::optional<std::filesystem::path> screenshotFile_;
    std::optional<std::int64_t> lastFrame_;
    std::optional<SafeAreaInsets> safeArea_;
    std::int64_t framesPresented_ = 0;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    std::optional<Screenshot> lastFrameShot_;
    bool finished_ = false;
};

// Whether there is a desktop to open a window on: an X11 or a Wayland display is named.
// Either argument may be null.
bool DisplayAvailable(const char* x11Display, const char* waylandDisplay);
// The same, from $DISPLAY and $WAYLAND_DISPLAY.
bool DisplayAvailable();

}  // namespace app
