/*
 * Decides whether web addresses go to the browser or to a recorder, and installs that choice in
 * the URL service. The strongest reasons are tested first: no window or a test environment, then
 * the explicit option, then whether the run is scripted.
 */
#include "app/UrlOpening.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/UrlRecorder.h"
#include "platform/UrlService.h"

namespace app {
namespace {

bool NamesATestRun(const UrlEnvironment& environment) {
    // Only emptiness is tested, so CI=0 and CI=false count as set too.
    const bool ci = environment.ci != nullptr && *environment.ci != '\0';
    return ci ||
           (environment.openUrls != nullptr && std::string_view(environment.openUrls) == "record");
}

bool IsScripted(const LaunchOptions& options) {
    return options.autoplay || options.frames.has_value() || options.screenshot.has_value();
}

}  // namespace

UrlEnvironment UrlEnvironment::FromProcess() {
    return {std::getenv("ORV_OPEN_URLS"), std::getenv("CI")};
}

UrlOpening ChooseUrlOpening(const LaunchOptions& options, bool windowRun,
                            const UrlEnvironment& environment) {
    if (!windowRun || NamesATestRun(environment)) {
        return UrlOpening::Record;
    }
    // An explicit browser choice therefore wins over --frames, but not over CI=1.
    if (options.openUrls) {
        return *options.openUrls;
    }
    return IsScripted(options) ? UrlOpening::Record : UrlOpening::Browser;
}

void InstallUrlOpening(const LaunchOptions& options,
                       std::shared_ptr<OrvFramework::Platform::UrlOpener> browser,
                       const UrlEnvironment& environment) {
    using OrvFramework::Platform::UrlService;
    const bool windowRun = browser != nullptr;
    // Browser is chosen only for a window run, which here means a non-null opener, so a null one
    // is not installed.
    if (ChooseUrlOpening(options, windowRun, environment) == UrlOpening::Browser) {
        UrlService::SetOpener(std::move(browser));
        return;
    }
    UrlService::SetOpener(std::make_shared<OrvFramework::Platform::UrlRecorder>(options.dataDir));
}

}  // namespace app
