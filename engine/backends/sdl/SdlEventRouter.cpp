/*
 * Drains SDL's queue and sorts the events into window notices, quit requests and input. PumpQueue
 * feeds Route until the queue is empty and then has the input mapper publish the sum of what
 * arrived. Pause and focus changes pass through setters that drop repeats before they reach
 * Application. The quit flag is set here and not cleared, so both entry points go on returning
 * false after it.
 */
#include "engine/backends/sdl/SdlEventRouter.h"

#include <utility>

#include "engine/application/Application.h"

namespace engine {

SdlEventRouter::SdlEventRouter(SdlInputMapper::HandlerProbe startsOnHandler)
    : input_(std::move(startsOnHandler)) {}

bool SdlEventRouter::PumpQueue() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Route(event);
    }
    // Stays after the loop, so that one pump gives one input state. A quit does not cut the loop
    // short: events queued behind it are still routed.
    input_.Publish();
    return !quitRequested_;
}

bool SdlEventRouter::Route(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            RouteWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            // A held F11 sends repeats, which would flip the mode back and forth; those go to the
            // mapper, as F11 does when no toggle is set.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0 &&
                toggleFullscreen_) {
                toggleFullscreen_();
            } else {
                input_.Handle(event);
            }
            break;
        default:
            input_.Handle(event);
            break;
    }
    return !quitRequested_;
}

void SdlEventRouter::RouteWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys released while another window has focus never reach us.
            input_.ReleaseKeys();
            SetFocused(false);
            break;
        default:
            break;
    }
}

void SdlEventRouter::SetPaused(bool paused) {
    // MINIMIZED followed by HIDDEN gives one notice: the second finds the flag already set.
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    Application::SendPause(paused);
}

void SdlEventRouter::SetFocused(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    Application::SendFocus(focused);
}

}  // namespace engine
