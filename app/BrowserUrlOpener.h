#pragma once

#include <string>

#include "platform/UrlOpener.h"

namespace app {

// The desktop's browser, for an interactive window run: each address goes to SDL's opener;
// when it cannot be handed on, one error line says why.
class BrowserUrlOpener final : public OrvFramework::Platform::UrlOpener {
  public:
    void Open(const std::string& url) override;
};

}  // namespace app
