/*
 * Hands an address to SDL; Open returns nothing, so a failure shows up only as a log line.
 */
#include "app/BrowserUrlOpener.h"

#include "engine/backends/sdl/SdlUrlOpener.h"
#include "engine/core/Log.h"

namespace app {

void BrowserUrlOpener::Open(const std::string& url) {
    std::string error;
    if (!engine::OpenUrlWithSdl(url, error)) {
        engine::Log::Error("could not open " + url + " in the browser: " + error, "UrlService");
    }
}

}  // namespace app
