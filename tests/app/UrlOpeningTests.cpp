/*
 * Checks the choice between recording web addresses and handing them to the host's browser, then
 * the effect of installing that choice. The first test runs a table through ChooseUrlOpening. The
 * other two install an opener, send addresses through the static UrlService and look at the
 * counter or the recorded file; each resets the service so that its opener does not carry over
 * into later tests.
 */
#include "app/UrlOpening.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/UrlRecorder.h"
#include "platform/UrlService.h"
#include "support/TempFolder.h"

namespace {

using app::LaunchOptions;
using app::UrlEnvironment;
using app::UrlOpening;

// The change is a plain function pointer, so the lambdas in the table cannot capture anything.
struct OpeningCase {
    const char* name;
    bool windowRun;
    UrlEnvironment environment;
    void (*change)(LaunchOptions&);
    UrlOpening expected;
};

void Plain(LaunchOptions&) {}

TEST(UrlOpeningChoice, TheBrowserOnlyForAnInteractiveWindowRunOutsideTests) {
    // The cases fix an order of precedence. A headless run records whatever was asked, and so does
    // an environment that says "record" or has CI set, even against an explicit request for the
    // browser. After those comes the explicit option, which beats the signs of a scripted run: 10
    // frames alone records, 10 frames plus Browser opens. An empty CI counts as unset.
    const std::vector<OpeningCase> cases = {
        {"interactive window", true, {}, Plain, UrlOpening::Browser},
        {"headless", false, {}, Plain, UrlOpening::Record},
        {"headless asking for the browser",
         false,
         {},
         [](LaunchOptions& o) { o.openUrls = UrlOpening::Browser; },
         UrlOpening::Record},
        {"autoplay", true, {}, [](LaunchOptions& o) { o.autoplay = true; }, UrlOpening::Record},
        {"frame count", true, {}, [](LaunchOptions& o) { o.frames = 10; }, UrlOpening::Record},
        {"screenshot",
         true,
         {},
         [](LaunchOptions& o) { o.screenshot = "shot.png"; },
         UrlOpening::Record},
        {"asked to record",
         true,
         {},
         [](LaunchOptions& o) { o.openUrls = UrlOpening::Record; },
         UrlOpening::Record},
        {"scripted but asking for the browser",
         true,
         {},
         [](LaunchOptions& o) {
             o.frames = 10;
             o.openUrls = UrlOpening::Browser;
         },
         UrlOpening::Browser},
        {"environment says record",
         true,
         {"record", nullptr},
         [](LaunchOptions& o) { o.openUrls = UrlOpening::Browser; },
         UrlOpening::Record},
        {"continuous integration",
         true,
         {nullptr, "true"},
         [](LaunchOptions& o) { o.openUrls = UrlOpening::Browser; },
         UrlOpening::Record},
        {"empty CI and another value", true, {"browser", ""}, Plain, UrlOpening::Browser},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchOptions options;
        c.change(options);
        EXPECT_EQ(app::ChooseUrlOpening(options, c.windowRun, c.environment), c.expected);
    }
}

// Takes the place of the host's browser and counts what reaches it, so no test opens a real page.
class CountingOpener final : public OrvFramework::Platform::UrlOpener {
  public:
    void Open(const std::string&) override { ++opened; }
    int opened = 0;
};

// A recorded run writes to its own data folder; the host's browser is never handed an address.
TEST(UrlOpeningInstall, ARecordedRunWritesToItsDataFolder) {
    using OrvFramework::Platform::UrlService;
    const testsupport::TempFolder folder;
    LaunchOptions options;
    options.dataDir = folder.Path();
    // Autoplay marks the run as scripted, which is what selects recording here; the environment
    // passed below is empty.
    options.autoplay = true;
    auto browser = std::make_shared<CountingOpener>();

    app::InstallUrlOpening(options, browser, {});
    EXPECT_TRUE(UrlService::OpenURL("https://example.com/"));
    UrlService::Reset();

    EXPECT_EQ(browser->opened, 0);
    EXPECT_EQ(
        testsupport::ReadFile(folder / std::string(OrvFramework::Platform::UrlRecorder::FileName)),
        "{\"url\":\"https://example.com/\"}\n");
}

TEST(UrlOpeningInstall, AnInteractiveWindowRunHandsAddressesToTheHostsBrowser) {
    using OrvFramework::Platform::UrlService;
    auto browser = std::make_shared<CountingOpener>();

    app::InstallUrlOpening(LaunchOptions{}, browser, {});
    EXPECT_TRUE(UrlService::OpenURL("https://example.com/"));
    // An ftp address is refused by the service itself, so the count below stays at 1.
    EXPECT_FALSE(UrlService::OpenURL("ftp://example.com/"));
    UrlService::Reset();

    EXPECT_EQ(browser->opened, 1);
}

}  // namespace
