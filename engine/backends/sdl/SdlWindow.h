#pragma once

#include <memory>
#include <string>

namespace engine {

struct SdlWindowSettings {
    // In the desktop's units; the drawable may have more pixels on a high-density display.
    int width = 1280;
    int height = 720;
    std::string title;
};

// A resizable desktop window with an OpenGL 3.3 core context, current on the calling thread
// from Open until the window goes, with vsync when the driver offers it. It feeds the engine:
// input (see SdlInputMapper), the screen's size and orientation (the drawable's), and the pause
// and focus notices (see SdlEventRouter). F11 switches between a window and the whole screen.
//
// This header names no SDL type, so the host above the engine can hold a window.
class SdlWindow {
  public:
    // Null, with the reason in `error`, when no window or no such context can be made.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every queued event, then writes the input and the screen size for the coming
    // frame. While the window is minimised or hidden it first waits (at most a tenth of a
    // second) for something to happen, so a backgrounded run idles. False once the window was
    // closed or the application asked to quit.
    bool PumpEvents();
    void SwapBuffers();
    void ToggleFullscreen();

    // The drawable's size in pixels, as of the last PumpEvents.
    int PixelWidth() const;
    int PixelHeight() const;
    // Minimised or hidden: nothing on the screen to draw into.
    bool Paused() const;
    bool HasVsync() const;

  private:
    struct Parts;
    explicit SdlWindow(std::unique_ptr<Parts> parts);
    void UpdateViewport();

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
