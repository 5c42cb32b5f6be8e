#pragma once

#include <string>

namespace OrvFramework::Platform {

// The device side of opening a web address, chosen by the host: the desktop's browser in an
// interactive window run, a record everywhere else (UrlRecorder). It is only ever handed
// addresses that UrlService accepted. Main thread only.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace OrvFramework::Platform
