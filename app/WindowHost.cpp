/*
 * Opens a window and a renderer for it, and carries both through a run. A frame passes through
 * PumpEvents, the runtime's drawing and Present, which also remembers the size drawn. A screenshot
 * is read back in Present at the requested frame, or else in Finish at the remembered size. Finish
 * then shuts the renderer down, so no frame may be drawn after it.
 */
#include "app/WindowHost.h"

#include <cstdlib>

#include "app/AudioOutput.h"
#include "app/BrowserUrlOpener.h"
#include "app/ScreenShape.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace app {
namespace {

constexpr const char* kWindowTitle = "orv-game";

// A variable that is set but empty counts as no display.
bool Named(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayAvailable(const char* x11Display, const char* waylandDisplay) {
    return Named(x11Display) || Named(waylandDisplay);
}

bool DisplayAvailable() {
    return DisplayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

std::unique_ptr<WindowHost> WindowHost::Open(const LaunchOptions& options, std::string& error) {
    const WindowSize size = options.window.value_or(kDefaultWindowSize);
    std::string reason;
    auto window = engine::SdlWindow::Open({size.width, size.height, kWindowTitle}, reason);
    if (!window) {
        error = "window: " + reason;
        return nullptr;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::CreateGlRenderer();
    if (!renderer->Initialize(reason)) {
        // The window still exists here, and on return the renderer is destroyed before it, since
        // locals go in reverse order.
        renderer->Shutdown();
        error = "renderer: cannot draw (" + reason + ")";
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<WindowHost>(
        new WindowHost(std::move(window), std::move(renderer), options));
}

WindowHost::WindowHost(std::unique_ptr<engine::SdlWindow> window,
                       std::unique_ptr<engine::Renderer> renderer, const LaunchOptions& options)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      screenshotFile_(options.screenshot),
      lastFrame_(options.frames),
      safeArea_(options.safeArea) {}

WindowHost::~WindowHost() {
    // Comes before both resets because a screenshot not yet written may still have to be read from
    // the renderer.
    Finish();
    // The renderer's objects live in the window's context, so it goes first.
    renderer_.reset();
    window_.reset();
}

engine::AudioDeviceFactory WindowHost::AudioOutput() const {
    return SdlAudioOutput();
}

std::shared_ptr<OrvFramework::Platform::UrlOpener> WindowHost::Browser() const {
    return std::make_shared<BrowserUrlOpener>();
}

// The window sets the screen's size and orientation from its drawable; the insets follow it
// through every resize and rotation.
bool WindowHost::PumpEvents() {
    const bool goOn = window_->PumpEvents();
    ApplySafeArea(safeArea_);
    return goOn;
}

engine::Renderer* WindowHost::FrameRenderer() {
    return renderer_.get();
}

// The runtime drew the frame at the screen's size, which follows the drawable after each pump.
void WindowHost::Present() {
    // Counted before the pause test, so frames that pass while minimised also use up the frame
    // count. If the requested frame is one of them, no picture is kept here and Finish reads one
    // back instead.
    ++framesPresented_;
    if (window_->Paused()) {
        return;
    }
    drawnWidth_ = engine::Screen::Width();
    drawnHeight_ = engine::Screen::Height();
    // With a count of 60, this holds in the 60th call. A failed read is not reported yet:
    // lastFrameShot_ stays empty and Finish tries again.
    if (IsScreenshotFrame()) {
        ReadLastFrame();
    }
    window_->SwapBuffers();
}

bool WindowHost::IsScreenshotFrame() const {
    return screenshotFile_ && lastFrame_ && framesPresented_ == *lastFrame_;
}

bool WindowHost::ReadLastFrame() {
    Screenshot shot{drawnWidth_, drawnHeight_, {}};
    // The width stays 0 until a frame has been presented unpaused, so this also catches a run that
    // drew nothing.
    if (drawnWidth_ <= 0 || !renderer_->ReadPixels(drawnWidth_, drawnHeight_, shot.rgba)) {
        return false;
    }
    lastFrameShot_ = std::move(shot);
    return true;
}

bool WindowHost::Finish() {
    if (finished_) {
        // A failed write is reported by the first call alone; later calls return true.
        return true;
    }
    finished_ = true;
    bool written = true;
    if (screenshotFile_) {
        std::string error;
        // A picture already kept is preferred, and the readback runs only without one.
        if (!lastFrameShot_ && !ReadLastFrame()) {
            error = "no frame was drawn";
        } else {
            lastFrameShot_->WritePng(*screenshotFile_, error);
        }
        // The text doubles as the result: WritePng fills it whenever it returns false.
        written = error.empty();
        if (!written) {
            engine::Log::Error("screenshot " + screenshotFile_->string() + ": " + error);
        }
    }
    renderer_->Shutdown();
    return written;
}

}  // namespace app
