#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "platform/UrlOpener.h"

namespace app {

// What of the process's environment bears on opening web addresses. Either may be null.
struct UrlEnvironment {
    // $ORV_OPEN_URLS: "record" keeps every run of this environment off the browser.
    const char* openUrls = nullptr;
    // $CI: set (and not empty) in continuous integration.
    const char* ci = nullptr;

    static UrlEnvironment FromProcess();
};

// The form a run uses. Tests, CI, benchmarks and scripted runs must never start a browser, so
// it is the record unless all of these hold: the run has a window, the environment names no
// test run (ORV_OPEN_URLS=record, or CI set), and either --open-urls browser was given or,
// without --open-urls, the run is a plain interactive one (no --autoplay, --frames or
// --screenshot).
UrlOpening ChooseUrlOpening(const LaunchOptions& options, bool windowRun,
                            const UrlEnvironment& environment);

// Installs the chosen form in the URL service: `browser` (the window host's, null headless) or
// a recorder writing to the data folder.
void InstallUrlOpening(const LaunchOptions& options,
                       std::shared_ptr<OrvFramework::Platform::UrlOpener> browser,
                       const UrlEnvironment& environment);

}  // namespace app
