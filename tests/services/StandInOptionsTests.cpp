#include "services/StandInOptions.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/DeepJson.h"
#include "support/TempFolder.h"

namespace {

using services::DependencyStatus;
using services::StandInOptions;
using namespace std::chrono_literals;

TEST(StandInOptionsFile, AnAbsentFileGivesAHealthyDesktopQuietly) {
    testsupport::TempFolder folder;
    engine::LogCapture capture;
    const auto options = StandInOptions::Load(folder.Path());
    EXPECT_EQ(options.appBackend.dependencyStatus, DependencyStatus::Available);
    EXPECT_FALSE(options.appBackend.checkFaults);
    EXPECT_EQ(options.storeReview.requestErrorCode, 0);
    EXPECT_EQ(options.osBridge.apiLevel, 34);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(StandInOptionsFile, EveryMemberIsRead) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "services.json", R"({
        "appBackend": { "dependencyStatus": "UnavailableMissing", "checkDelayMs": 250,
                        "checkFaults": true },
        "storeReview": { "requestErrorCode": 3, "launchErrorCode": 4, "delayMs": 20 },
        "osBridge": { "apiLevel": 25 } })");
    engine::LogCapture capture;
    const auto options = StandInOptions::Load(folder.Path());
    EXPECT_EQ(options.appBackend.dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(options.appBackend.checkDelay, 250ms);
    EXPECT_TRUE(options.appBackend.checkFaults);
    EXPECT_EQ(options.storeReview.requestErrorCode, 3);
    EXPECT_EQ(options.storeReview.launchErrorCode, 4);
    EXPECT_EQ(options.storeReview.delay, 20ms);
    EXPECT_EQ(options.osBridge.apiLevel, 25);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST(StandInOptionsFile, AMistakeGivesOneErrorLineAndKeepsWhatWasUnderstood) {
    struct Case {
        const char* text;
        const char* named;  // the error line names the culprit
    };
    for (const auto& c : {
             Case{R"({"osBridge": {"apiLevel": 25}, "appBackend": {"checkDelayMs": -1}})",
                  "appBackend.checkDelayMs"},
             Case{R"({"osBridge": {"apiLevel": 25}, "appBackend": {"dependencyStatus": "Up"}})",
                  "appBackend.dependencyStatus"},
             Case{R"({"osBridge": {"apiLevel": 25, "apiLevle": 3}})", "osBridge.apiLevle"},
             Case{R"({"osBridge": {"apiLevel": 25}, "storeReveiw": {}})", "storeReveiw"},
         }) {
        SCOPED_TRACE(c.text);
        engine::LogCapture capture;
        const auto options = StandInOptions::Parse(c.text, "services.json");
        EXPECT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(capture.Contains(c.named));
        EXPECT_EQ(options.osBridge.apiLevel, 25);
        EXPECT_EQ(options.appBackend.dependencyStatus, DependencyStatus::Available);
    }
}

TEST(StandInOptionsFile, TextThatIsNotAJsonObjectGivesTheDefaults) {
    const std::string tooDeep =
        R"({"osBridge": {"apiLevel": 25, "x": )" + testsupport::NestedArrays(60'000) + "}}";
    for (const std::string& text :
         {std::string("{ not json"), std::string("[1, 2]"), std::string(), tooDeep}) {
        SCOPED_TRACE(text.substr(0, 40));
        engine::LogCapture capture;
        const auto options = StandInOptions::Parse(text, "services.json");
        EXPECT_EQ(capture.ErrorCount(), 1);
        EXPECT_EQ(options.osBridge.apiLevel, 34);
    }
}

}  // namespace
