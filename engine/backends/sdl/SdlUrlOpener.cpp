/*
 * Turns SDL's zero-on-success result into true; `error` is written only on failure.
 */
#include "engine/backends/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace engine {

bool OpenUrlWithSdl(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
