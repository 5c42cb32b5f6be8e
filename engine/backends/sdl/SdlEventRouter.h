#pragma once

#include <SDL.h>

#include <functional>

#include "engine/backends/sdl/SdlInputMapper.h"

namespace engine {

// Hands each SDL event to whoever deals with it: input to the input mapper; the window's
// minimising, hiding and restoring to Application's pause notice; focus changes to its focus
// notice; F11 and closing to the window. Each notice is sent once per change of state: the run
// starts in the foreground and focused, so it sends nothing until that changes.
class SdlEventRouter {
  public:
    explicit SdlEventRouter(SdlInputMapper::HandlerProbe startsOnHandler);

    void SetFullscreenToggle(std::function<void()> toggle) {
        toggleFullscreen_ = std::move(toggle);
    }

    // Routes one event; false when it asks to end the run.
    bool Route(const SDL_Event& event);
    // Routes every queued event, then publishes the input; false once the run should end.
    bool PumpQueue();

    SdlInputMapper& Input() { return input_; }
    // Minimised or hidden: the pause notice said true.
    bool Paused() const { return paused_; }
    bool Focused() const { return focused_; }
    bool QuitRequested() const { return quitRequested_; }

  private:
    void RouteWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    SdlInputMapper input_;
    std::function<void()> toggleFullscreen_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
