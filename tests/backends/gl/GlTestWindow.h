#pragma once

#include <SDL.h>

#include <string>

#include "support/DisplayNamed.h"

namespace glsupport {

// A hidden SDL window with an OpenGL 3.3 core context made current, for the renderer's tests.
// Open() fails with a reason (and the test skips) where there is no display to draw on.
class GlTestWindow {
  public:
    GlTestWindow() = default;
    GlTestWindow(const GlTestWindow&) = delete;
    GlTestWindow& operator=(const GlTestWindow&) = delete;
    ~GlTestWindow() { Close(); }

    bool Open(int width, int height, std::string& reason) {
        if (!testsupport::DisplayNamed()) {
            reason = "no display (DISPLAY is not set)";
            return false;
        }
        if (!StartVideoOnce(reason)) {
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("orv-gl-test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) {
            reason = std::string("window: ") + SDL_GetError();
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) {
            reason = std::string("GL 3.3 core context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(window_, context_);
        SDL_GL_SetSwapInterval(0);
        return true;
    }

    void Swap() { SDL_GL_SwapWindow(window_); }

    void Close() {
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
    }

  private:
    // SDL's video and the GL driver stay loaded until the test program ends: unloading the
    // driver would leave what it cached unreachable, and the leak checker would blame it.
    static bool StartVideoOnce(std::string& reason) {
        static const std::string failure = [] {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                return std::string("SDL video: ") + SDL_GetError();
            }
            if (SDL_GL_LoadLibrary(nullptr) != 0) {
                return std::string("GL library: ") + SDL_GetError();
            }
            return std::string();
        }();
        reason = failure;
        return failure.empty();
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace glsupport
