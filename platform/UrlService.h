#pragma once

#include <memory>
#include <string_view>

#include "platform/UrlOpener.h"

namespace OrvFramework::Platform {

// Opening a web address on the device. Only http and https addresses with a host are accepted
// (WebAddress reads them); they go to the opener the host installed. Anything else is refused
// with one error line naming the text (control characters written out) and why. Until a host
// installs an opener, and after Reset, addresses are recorded in the log only (UrlRecorder
// without a folder): nothing opens a browser unless a host asked for one. Main thread only.
class UrlService {
  public:
    UrlService() = delete;

    // True when the address was accepted and handed to the opener. `context` names the object
    // asking, for the log.
    static bool OpenURL(std::string_view url, std::string_view context = {});

    // Null puts back the log-only recorder.
    static void SetOpener(std::shared_ptr<UrlOpener> opener);

    // Back to the log-only recorder (tests, and a host that begins a second run in one process).
    static void Reset();
};

}  // namespace OrvFramework::Platform
