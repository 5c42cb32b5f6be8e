#include "services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using services::AnalyticsLog;
using services::EventParameters;
using testsupport::ReadFile;
using testsupport::TempFolder;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream text(ReadFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AnalyticsLogLine, HoldsDestinationEventAndParametersInTheOrderSent) {
    struct Case {
        const char* what;
        EventParameters parameters;
        std::string line;
    };
    const std::vector<Case> cases{
        {"order",
         {{"zeta", "1"}, {"alpha", "2.5"}, {"mu", "-3"}},
         R"({"destination":"appBackend","event":"tick","params":{"zeta":"1","alpha":"2.5","mu":"-3"}})"},
        {"no parameters", {}, R"({"destination":"appBackend","event":"tick","params":{}})"},
        {"escapes",
         {{"say \"hi\"", "line\nbreak"}},
         R"({"destination":"appBackend","event":"tick","params":{"say \"hi\"":"line\nbreak"}})"},
        {"not UTF-8",
         {{"k", "a\xff"}},
         "{\"destination\":\"appBackend\",\"event\":\"tick\",\"params\":{\"k\":\"a\xef\xbf\xbd\"}"
         "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AnalyticsLog::FormatLine("appBackend", "tick", c.parameters), c.line);
    }
}

TEST(AnalyticsLogFile, AppendsOneLinePerEventAndKeepsWhatWasThere) {
    TempFolder folder;
    const auto dataDir = folder / "data";  // made on the first event
    {
        AnalyticsLog first(dataDir);
        first.Append(AnalyticsLog::AppBackendDestination, "start", {{"build", "Production"}});
    }
    AnalyticsLog second(dataDir);
    second.Append(AnalyticsLog::AttributionDestination, "start", {{"build", "Production"}});
    second.Append(AnalyticsLog::AttributionDestination, "tick", {});

    EXPECT_EQ(second.File(), dataDir / "analytics.jsonl");
    EXPECT_EQ(second.EventCount(), 2);
    const auto lines = Lines(second.File());
    ASSERT_EQ(lines.size(), 3u);
    const auto last = nlohmann::ordered_json::parse(lines[2]);
    EXPECT_EQ(last["destination"], "attribution");
    EXPECT_EQ(last["event"], "tick");
    EXPECT_TRUE(last["params"].is_object());
    EXPECT_EQ(nlohmann::ordered_json::parse(lines[0])["destination"], "appBackend");
}

TEST(AnalyticsLogFile, EventsFromManyThreadsGiveWholeLines) {
    TempFolder folder;
    AnalyticsLog log(folder.Path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 50; ++i) {
                log.Append(AnalyticsLog::AppBackendDestination, "e",
                           {{"thread", std::to_string(t)}, {"i", std::to_string(i)}});
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto lines = Lines(log.File());
    ASSERT_EQ(lines.size(), 200u);
    for (const auto& line : lines) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

TEST(AnalyticsLogFile, AFolderThatCannotHoldTheFileIsReportedOnce) {
    TempFolder folder;
    testsupport::WriteFile(folder / "blocked", "");
    AnalyticsLog log(folder / "blocked");
    engine::LogCapture capture;
    log.Append(AnalyticsLog::AppBackendDestination, "a", {});
    log.Append(AnalyticsLog::AppBackendDestination, "b", {});
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(log.EventCount(), 2);
}

}  // namespace
