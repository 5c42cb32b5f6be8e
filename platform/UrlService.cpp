#include "platform/UrlService.h"

#include <string>
#include <utility>

#include "engine/core/EscapedText.h"
#include "engine/core/Log.h"
#include "platform/UrlRecorder.h"
#include "platform/WebAddress.h"

namespace OrvFramework::Platform {
namespace {

std::shared_ptr<UrlOpener>& InstalledOpener() {
    static std::shared_ptr<UrlOpener> opener = std::make_shared<UrlRecorder>();
    return opener;
}

}  // namespace

bool UrlService::OpenURL(std::string_view url, std::string_view context) {
    std::string problem;
    if (!WebAddress::Parse(url, problem)) {
        engine::Log::Error(
            "refused to open \"" + engine::EscapeControlCharacters(url) + "\": " + problem,
            context);
        return false;
    }
    // Held here, so that an opener that installs another while it runs stays alive.
    const std::shared_ptr<UrlOpener> opener = InstalledOpener();
    opener->Open(std::string(url));
    return true;
}

void UrlService::SetOpener(std::shared_ptr<UrlOpener> opener) {
    InstalledOpener() = opener != nullptr ? std::move(opener) : std::make_shared<UrlRecorder>();
}

void UrlService::Reset() {
    SetOpener(nullptr);
}

}  // namespace OrvFramework::Platform
