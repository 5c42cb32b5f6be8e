/*
 * Opens an SDL window with its OpenGL context and keeps the engine's input viewport and screen
 * size in step with it. Open starts the SDL subsystems, makes the window and the context, then
 * connects the router and takes the first sizes. PumpEvents refreshes those sizes before the
 * router handles the queue, and SwapBuffers shows what was drawn. The sizes, the router and both
 * SDL handles are shared through Parts.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/backends/sdl/SdlEventRouter.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Open starts these and the destructor stops the same set, so both must use this one mask.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr int kBackgroundWaitMilliseconds = 100;

// SDL reads these attributes when the window and the context are made, so they must be set before
// SDL_CreateWindow.
void AskForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Call it straight after the failing call: SDL_GetError holds only the latest message, which a
// later SDL call may replace.
std::string Reason(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

struct SdlWindow::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SdlEventRouter router{&SdlInputMapper::PressStartsOnUiHandler};
    int pixelWidth = 1;
    int pixelHeight = 1;
    bool vsync = false;
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, std::string& error) {
    // The host turns SIGINT and SIGTERM into its own orderly stop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that brings the window to the front is still a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = Reason("cannot start SDL video");
        return nullptr;
    }
    AskForCoreContext();
    auto parts = std::make_unique<Parts>();
    parts->window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (parts->window != nullptr) {
        parts->context = SDL_GL_CreateContext(parts->window);
    }
    const bool opened = parts->context != nullptr;
    if (!opened) {
        error = Reason(parts->window == nullptr ? "cannot open a window"
                                                : "cannot make an OpenGL 3.3 core context");
    }
    // Made even on failure: its destructor gives back what was made.
    std::unique_ptr<SdlWindow> window(new SdlWindow(std::move(parts)));
    if (!opened) {
        return nullptr;
    }
    // Needs a current context, which SDL_GL_CreateContext has just set.
    window->parts_->vsync = SDL_GL_SetSwapInterval(1) == 0;
    // The raw pointer holds: the router belongs to this window's Parts, and the window can be
    // neither copied nor moved.
    window->parts_->router.SetFullscreenToggle([w = window.get()] { w->ToggleFullscreen(); });
    window->UpdateViewport();
    return window;
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for; either may be null after a failed Open.
    if (parts_->context != nullptr) {
        SDL_GL_DeleteContext(parts_->context);
    }
    if (parts_->window != nullptr) {
        SDL_DestroyWindow(parts_->window);
    }
    // The router holds the open controllers, which must close before their subsystem does.
    parts_.reset();
    SDL_QuitSubSystem(kSubsystems);
}

bool SdlWindow::PumpEvents() {
    if (parts_->router.Paused()) {
        // With a null event the wait leaves what arrived in the queue, where PumpQueue finds it.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    }
    SDL_PumpEvents();
    UpdateViewport();
    return parts_->router.PumpQueue();
}

void SdlWindow::UpdateViewport() {
    int windowWidth = 0;
    int windowHeight = 0;
    // The two sizes differ on a high-density display: at a scale of 2, a 1280 x 720 window has
    // 2560 x 1440 pixels.
    SDL_GetWindowSize(parts_->window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(parts_->window, &parts_->pixelWidth, &parts_->pixelHeight);
    parts_->router.Input().SetViewport(windowWidth, windowHeight, parts_->pixelWidth,
                                       parts_->pixelHeight);
    // Compared every frame rather than on resize events: a new engine run resets the screen.
    if (Screen::Width() != parts_->pixelWidth || Screen::Height() != parts_->pixelHeight) {
        Screen::SetSize(parts_->pixelWidth, parts_->pixelHeight);
    }
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(parts_->window);
}

void SdlWindow::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test also sees
    // the mode set below.
    const bool fullscreen = (SDL_GetWindowFlags(parts_->window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(parts_->window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int SdlWindow::PixelWidth() const {
    return parts_->pixelWidth;
}

int SdlWindow::PixelHeight() const {
    return parts_->pixelHeight;
}

bool SdlWindow::Paused() const {
    return parts_->router.Paused();
}

bool SdlWindow::HasVsync() const {
    return parts_->vsync;
}

}  // namespace engine
