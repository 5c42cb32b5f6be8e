#include "services/standins/LocalAppBackend.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "services/standins/InstallationIdFile.h"
#include "support/Patience.h"
#include "support/TempFolder.h"

namespace {

using services::AnalyticsLog;
using services::DependencyCheckResult;
using services::DependencyStatus;
using services::LocalAppBackend;
using services::StandInOptions;
using testsupport::ReadFile;
using testsupport::TempFolder;
using namespace std::chrono_literals;

template <typename T>
T Await(std::future<T> future) {
    if (future.wait_for(testsupport::kPatience) != std::future_status::ready) {
        ADD_FAILURE() << "the callback never came";
        return T{};
    }
    return future.get();
}

std::optional<std::string> InstallationIdOf(LocalAppBackend& backend) {
    auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
    backend.RequestInstallationId([promise](auto id) { promise->set_value(std::move(id)); });
    return Await(promise->get_future());
}

struct CheckAnswer {
    DependencyCheckResult result;
    std::thread::id thread;
};

TEST(AppBackendDependencyCheck, AnswersOnTheStandInsOwnThreadAsConfigured) {
    struct Case {
        const char* what;
        StandInOptions::AppBackendOptions options;
        std::optional<DependencyStatus> status;
    };
    const std::vector<Case> cases{
        {"available", {}, DependencyStatus::Available},
        {"missing, after a delay",
         {DependencyStatus::UnavailableMissing, 20ms, false},
         DependencyStatus::UnavailableMissing},
        {"a check that faults", {DependencyStatus::Available, 0ms, true}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        LocalAppBackend backend(folder.Path(), c.options, nullptr);
        std::promise<CheckAnswer> answer;
        backend.CheckAndFixDependencies([&answer](DependencyCheckResult result) {
            answer.set_value({std::move(result), std::this_thread::get_id()});
        });
        const auto got = Await(answer.get_future());
        EXPECT_NE(got.thread, std::this_thread::get_id());
        EXPECT_EQ(got.thread, backend.CallbackThread());
        EXPECT_EQ(got.result.status, c.status);
        EXPECT_EQ(got.result.error.empty(), c.status.has_value());
    }
}

TEST(AppBackendInstallationId, IsMadeOnceAndKeptInTheDataFolder) {
    TempFolder folder;
    std::optional<std::string> first;
    {
        LocalAppBackend backend(folder.Path(), {}, nullptr);
        first = InstallationIdOf(backend);
    }
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(services::InstallationIdFile::IsWellFormed(*first));
    EXPECT_EQ(ReadFile(folder / "installation-id"), *first + "\n");

    LocalAppBackend again(folder.Path(), {}, nullptr);
    EXPECT_EQ(InstallationIdOf(again), first);

    TempFolder otherFolder;
    LocalAppBackend elsewhere(otherFolder.Path(), {}, nullptr);
    EXPECT_NE(InstallationIdOf(elsewhere), first);
}

TEST(AppBackendInstallationId, StandInThreadsAskingAtOnceAgreeOnOneId) {
    TempFolder folder;
    std::vector<std::unique_ptr<LocalAppBackend>> backends;
    std::vector<std::future<std::optional<std::string>>> answers;
    for (int i = 0; i < 4; ++i) {
        backends.push_back(std::make_unique<LocalAppBackend>(
            folder.Path(), StandInOptions::AppBackendOptions{}, nullptr));
        auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
        answers.push_back(promise->get_future());
        backends.back()->RequestInstallationId(
            [promise](auto id) { promise->set_value(std::move(id)); });
    }
    const auto first = Await(std::move(answers[0]));
    ASSERT_TRUE(first.has_value());
    for (std::size_t i = 1; i < answers.size(); ++i) {
        EXPECT_EQ(Await(std::move(answers[i])), first);
    }
}

TEST(AppBackendInstallationId, AFileWithoutAnIdIsReplacedWithOneErrorLine) {
    TempFolder folder;
    testsupport::WriteFile(folder / "installation-id", "not an id\n");
    engine::LogCapture capture;
    LocalAppBackend backend(folder.Path(), {}, nullptr);
    const auto id = InstallationIdOf(backend);
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(services::InstallationIdFile::IsWellFormed(*id));
    EXPECT_EQ(ReadFile(folder / "installation-id"), *id + "\n");
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(AppBackendInstallationId, AFolderThatCannotHoldItGivesNoIdAndOneErrorLine) {
    TempFolder folder;
    testsupport::WriteFile(folder / "blocked", "");
    engine::LogCapture capture;
    LocalAppBackend backend(folder / "blocked", {}, nullptr);
    EXPECT_EQ(InstallationIdOf(backend), std::nullopt);
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(AppBackendEvents, AreRecordedUnderTheBackendInTheOrderSent) {
    TempFolder folder;
    auto analytics = std::make_shared<AnalyticsLog>(folder.Path());
    LocalAppBackend backend(folder.Path(), {}, analytics);
    backend.LogEvent("one", "key", "value");
    backend.LogEvent("many", {{"fps", "60"}, {"cpu", "16.6"}, {"alloc", "1024"}});

    std::istringstream lines(ReadFile(analytics->File()));
    std::string one;
    std::string many;
    std::getline(lines, one);
    std::getline(lines, many);
    EXPECT_EQ(one, R"({"destination":"appBackend","event":"one","params":{"key":"value"}})");
    EXPECT_EQ(
        many,
        R"({"destination":"appBackend","event":"many","params":{"fps":"60","cpu":"16.6","alloc":"1024"}})");
    EXPECT_EQ(analytics->EventCount(), 2);
}

}  // namespace
