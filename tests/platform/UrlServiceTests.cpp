#include "platform/UrlService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/UrlRecorder.h"
#include "support/TempFolder.h"

namespace {

using OrvFramework::Platform::UrlOpener;
using OrvFramework::Platform::UrlRecorder;
using OrvFramework::Platform::UrlService;

class FakeOpener final : public UrlOpener {
  public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class UrlServiceTest : public ::testing::Test {
  protected:
    ~UrlServiceTest() override { UrlService::Reset(); }

    engine::LogCapture log_;
};

TEST_F(UrlServiceTest, HandsOnlyWebAddressesToTheOpenerAndRefusesTheRestInOneLine) {
    auto opener = std::make_shared<FakeOpener>();
    UrlService::SetOpener(opener);

    EXPECT_TRUE(UrlService::OpenURL("https://example.com/terms"));
    EXPECT_FALSE(UrlService::OpenURL("javascript:alert(1)\nsecond line", "Label"));
    EXPECT_FALSE(UrlService::OpenURL("terms"));

    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.com/terms"});
    const auto errors = log_.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text,
              "refused to open \"javascript:alert(1)\\nsecond line\": it holds a space or a "
              "control character");
    EXPECT_EQ(errors[0].context, "Label");
    EXPECT_EQ(errors[1].text, "refused to open \"terms\": it has no scheme");
}

// With no opener installed, or after a reset, an address is written to the log and nothing else.
TEST_F(UrlServiceTest, RecordsInTheLogOnlyUntilAHostInstallsAnOpener) {
    auto opener = std::make_shared<FakeOpener>();
    UrlService::SetOpener(opener);
    UrlService::Reset();

    EXPECT_TRUE(UrlService::OpenURL("http://127.0.0.1/help"));

    EXPECT_TRUE(opener->opened.empty());
    EXPECT_TRUE(log_.Contains("web address recorded, not opened: http://127.0.0.1/help"));
    EXPECT_EQ(log_.ErrorCount(), 0);
}

TEST_F(UrlServiceTest, TheRecorderAppendsOneJsonLinePerAddressToTheDataFolder) {
    const testsupport::TempFolder folder;
    const auto file = folder / "data" / "opened-urls.jsonl";
    auto recorder = std::make_shared<UrlRecorder>(folder / "data");
    UrlService::SetOpener(recorder);

    EXPECT_TRUE(UrlService::OpenURL("https://example.com/a?b=\"c\""));
    EXPECT_FALSE(UrlService::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(UrlService::OpenURL("http://[::1]:8080/"));

    EXPECT_EQ(recorder->File(), file);
    EXPECT_EQ(recorder->Count(), 2);
    EXPECT_EQ(testsupport::ReadFile(file),
              "{\"url\":\"https://example.com/a?b=\\\"c\\\"\"}\n"
              "{\"url\":\"http://[::1]:8080/\"}\n");
    // A later run adds to what is there.
    UrlRecorder next(folder / "data");
    next.Open("https://example.com/again");
    EXPECT_EQ(testsupport::ReadFile(file).substr(testsupport::ReadFile(file).rfind('{')),
              "{\"url\":\"https://example.com/again\"}\n");
}

TEST_F(UrlServiceTest, ARecordThatCannotBeWrittenSaysSoOnceAndStillLogsTheAddress) {
    const testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "taken", "a file where the data folder should be");
    UrlRecorder recorder(folder / "taken");

    recorder.Open("https://example.com/1");
    recorder.Open("https://example.com/2");

    EXPECT_EQ(log_.ErrorCount(), 1);
    EXPECT_TRUE(log_.Contains("could not append to"));
    EXPECT_TRUE(log_.Contains("web address recorded, not opened: https://example.com/2"));
}

}  // namespace
