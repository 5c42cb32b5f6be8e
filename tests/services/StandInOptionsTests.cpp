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
             Case{R"({"osBridge": {"apiLevel": 25}, "storeReview": {"delayMs": 0.5}})",
                  "storeReview.delayMs"},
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

// A delay is added to the clock's now: one beyond the bound would overflow it.
TEST(StandInOptionsFile, DelaysBeyondTheBoundGiveOneErrorLineAndTheDefault) {
    struct Case {
        const char* delay;
        bool accepted;
    };
    for (const auto& c : {
             Case{"0", true},
             Case{"3600000", true},
             Case{"3600001", false},
             Case{"9223372036854", false},
             Case{"9223372036854775807", false},
             Case{"18446744073709551615", false},
             Case{"-1", false},
             Case{"-9223372036854775808", false},
         }) {
        for (const char* member : {"appBackend.checkDelayMs", "storeReview.delayMs"}) {
            const std::string section(member, std::string_view(member).find('.'));
            const std::string field(std::string_view(member).substr(section.size() + 1));
            const std::string text = "{\"" + section + "\": {\"" + field + "\": " + c.delay + "}}";
            SCOPED_TRACE(text);
            engine::LogCapture capture;
            const auto options = StandInOptions::Parse(text, "services.json");
            const auto delay =
                section == "appBackend" ? options.appBackend.checkDelay : options.storeReview.delay;
            if (c.accepted) {
                EXPECT_EQ(capture.ErrorCount(), 0);
                EXPECT_EQ(delay.count(), std::stoll(c.delay));
            } else {
                EXPECT_EQ(capture.ErrorCount(), 1);
                EXPECT_TRUE(capture.Contains(std::string(member) + " must be"));
                EXPECT_EQ(delay, 0ms);
            }
        }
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
