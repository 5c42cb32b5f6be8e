#include "services/standins/LocalAttribution.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Redact.h"
#include "support/TempFolder.h"

namespace {

using services::AnalyticsLog;
using services::LocalAttribution;

TEST(AttributionStandIn, NeverLogsTheKeyOrTheAppIdInTheClear) {
    engine::LogCapture capture;
    LocalAttribution attribution(nullptr);
    attribution.SetDebugMode(true);
    attribution.Initialize("dummy-sdk-key-1234567890", "com.orv.tidyup");
    attribution.Start();
    attribution.SendEvent("level", {{"n", "1"}});

    EXPECT_TRUE(attribution.IsDebugMode());
    EXPECT_TRUE(attribution.IsStarted());
    EXPECT_FALSE(capture.Contains("dummy-sdk-key-1234567890"));
    EXPECT_FALSE(capture.Contains("com.orv.tidyup"));
    // The redacted form has to be present, so the two absence checks above cannot pass merely
    // because nothing was logged.
    EXPECT_TRUE(capture.Contains(engine::Redact("dummy-sdk-key-1234567890")));
    EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST(AttributionStandIn, RecordsEveryEventStartedOrNot) {
    testsupport::TempFolder folder;
    auto analytics = std::make_shared<AnalyticsLog>(folder.Path());
    LocalAttribution attribution(analytics);
    // Sent before Initialize and Start, with b ahead of a: the file must keep the order given, not
    // an alphabetical one.
    attribution.SendEvent("before", {{"b", "2"}, {"a", "1"}});
    attribution.Initialize("key", "app");
    attribution.Start();
    attribution.SendEvent("after", {});
    EXPECT_EQ(testsupport::ReadFile(analytics->File()),
              R"({"destination":"attribution","event":"before","params":{"b":"2","a":"1"}})"
              "\n"
              R"({"destination":"attribution","event":"after","params":{}})"
              "\n");
}

}  // namespace
