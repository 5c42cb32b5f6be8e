#include "framework/mediation/FirebaseApp.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Redact.h"
#include "framework/mediation/MediationFixture.h"
#include "services/standins/InstallationIdFile.h"
#include "support/Patience.h"

namespace {

using mediation_test::MediationStartUp;
using mediation_test::StartUpSettings;
using OrvFramework::Fw::FirebaseApp;

// A backend whose dependency check answers only when the test says so, from a thread of the
// test's choosing. Events are recorded on the main thread, where the manager sends them.
class HeldAnswerBackend : public services::AppBackend {
  public:
    void CheckAndFixDependencies(DependencyCallback onDone) override {
        // Kept, not called, so the check stays open and frames can run while it is unanswered.
        pending_ = std::move(onDone);
    }
    // Answered within the call, so the installation id never holds up a test about the dependency
    // check.
    void RequestInstallationId(InstallationIdCallback onDone) override {
        onDone(std::string("held-answer-installation-id"));
    }
    void LogEvent(std::string_view eventName, std::string_view key,
                  std::string_view value) override {
        // Forwarded as a one-entry map, so `events` has one shape for both forms.
        LogEvent(eventName, services::EventParameters{{std::string(key), std::string(value)}});
    }
    void LogEvent(std::string_view eventName, const services::EventParameters& data) override {
        events.emplace_back(std::string(eventName), data);
    }

    // From any thread, once.
    void Answer(services::DependencyCheckResult result) { pending_(std::move(result)); }

    std::vector<std::pair<std::string, services::EventParameters>> events;

  private:
    // Filled when the manager asks for its check, so Answer has something to run only after that;
    // the tests run frames before they call it.
    DependencyCallback pending_;
};

// FirebaseApp alone with logging off: no other manager adds events or error lines to the exact
// counts below.
const StartUpSettings kBackendOnly{.enabledLog = false, .managers = {"FirebaseApp"}};

class BackendThreadHandoff : public MediationStartUp {
  protected:
    std::shared_ptr<HeldAnswerBackend> InstallHeldBackend() {
        InstallServices();
        auto backend = std::make_shared<HeldAnswerBackend>();
        services::ServiceHub::SetAppBackend(backend);
        return backend;
    }
};

struct AnswerCase {
    const char* name;
    nlohmann::json options;
    bool available;
    std::string errorFragment;  // empty: no error line
};

// Test names show the case, not its bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class BackendThreadHandoffAnswer : public BackendThreadHandoff,
                                   public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BackendThreadHandoffAnswer, TheStandInThreadsAnswerSettlesEveryWaiterOnTheMainThread) {
    auto options = GetParam().options;
    // Added to a copy, as GetParam returns a const reference.
    options["checkDelayMs"] = 20;  // the answer lands while frames run
    WriteServiceOptions({{"appBackend", options}});
    engine::LogCapture capture;
    Start(kBackendOnly);
    auto* backend = Manager<FirebaseApp>();
    ASSERT_NE(backend, nullptr);

    auto waiting = backend->IsAvailableAsync();
    backend->LogEvent("early", "k", "v");
    // Frames have to run here: real time alone lets the answer arrive but does not run what is
    // handed to the main thread.
    ASSERT_TRUE(FramesUntil([&] { return waiting.IsCompleted(); }));
    EXPECT_EQ(waiting.Result(), GetParam().available);
    EXPECT_EQ(backend->IsAvailable(), GetParam().available);

    auto late = backend->IsAvailableAsync();
    ASSERT_TRUE(late.IsCompleted()) << "once settled, the answer is given within the call";
    EXPECT_EQ(late.Result(), GetParam().available);

    EXPECT_EQ(EventsNamed("early", kAppBackend).size(), GetParam().available ? 1u : 0u)
        << "an event logged before the answer goes out only when the backend is available";
    const auto errors = capture.Errors();
    if (GetParam().errorFragment.empty()) {
        EXPECT_TRUE(errors.empty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        // Matched as a fragment: "Faulted" expects just the prefix, "Missing" the prefix with the
        // status name after it.
        EXPECT_NE(errors[0].text.find(GetParam().errorFragment), std::string::npos)
            << errors[0].text;
    }
}

// nlohmann json turns a list of pairs that start with a string into an object: {{"checkFaults",
// true}} becomes {"checkFaults": true}, to which the test can add checkDelayMs.
INSTANTIATE_TEST_SUITE_P(
    Statuses, BackendThreadHandoffAnswer,
    ::testing::Values(AnswerCase{"Available", {{"dependencyStatus", "Available"}}, true, ""},
                      AnswerCase{
                          "Missing",
                          {{"dependencyStatus", "UnavailableMissing"}},
                          false,
                          std::string(FirebaseApp::kUnavailablePrefix) + "UnavailableMissing"},
                      AnswerCase{"Faulted",
                                 {{"checkFaults", true}},
                                 false,
                                 std::string(FirebaseApp::kCheckFailedPrefix)}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(BackendThreadHandoff, AnAnswerPublishedMidFrameIsReadAtAPerFrameTest) {
    auto held = InstallHeldBackend();
    Start(kBackendOnly);
    auto* backend = Manager<FirebaseApp>();
    ASSERT_NE(backend, nullptr);

    auto waiting = backend->IsAvailableAsync();
    // Shared with the waiting event, so a later change through this pointer shows in what is sent.
    auto data = std::make_shared<services::EventParameters>();
    data->Set("first", "1");
    backend->LogEvent("mapped", data);
    Frames(3, kStep);
    EXPECT_FALSE(waiting.IsCompleted());
    data->Set("second", "2");  // the map is read after the wait, so this goes out too

    std::atomic<bool> answered{false};
    std::thread answerer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        held->Answer({services::DependencyStatus::Available, ""});
        answered.store(true);
    });
    ASSERT_TRUE(FramesUntil([&] { return waiting.IsCompleted(); }));
    answerer.join();
    // Read after the join, because the wait may complete before the other thread gets to set the
    // flag.
    EXPECT_TRUE(answered.load());
    EXPECT_TRUE(waiting.Result());

    ASSERT_EQ(held->events.size(), 1u);
    EXPECT_EQ(held->events[0].first, "mapped");
    EXPECT_EQ(held->events[0].second, (services::EventParameters{{"first", "1"}, {"second", "2"}}));

    backend->LogEvent("now", services::EventParameters{});
    ASSERT_EQ(held->events.size(), 2u) << "sent within the call, without waiting a frame";
    EXPECT_TRUE(held->events[1].second.Empty());
}

TEST_F(BackendThreadHandoff, WaitersEndFalseWhenTheManagerGoesAndALateAnswerIsHarmless) {
    auto held = InstallHeldBackend();
    Start(kBackendOnly);
    auto* backend = Manager<FirebaseApp>();
    ASSERT_NE(backend, nullptr);
    auto waiting = backend->IsAvailableAsync();
    backend->LogEvent("dropped", "k", "v");
    Frame(kStep);

    // `backend` must not be used from here on; `waiting` is held by the test and can still be
    // read.
    engine::Destroy(&backend->Owner());
    Frames(2, kStep);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.Result());

    // Joined before the next frames, so the late answer is already in when they run and would have
    // released the queued event.
    std::thread answerer([&] { held->Answer({services::DependencyStatus::Available, ""}); });
    answerer.join();
    Frames(2, kStep);
    EXPECT_TRUE(held->events.empty());
}

class FirebaseAppStartUp : public BackendThreadHandoff {};

TEST_F(FirebaseAppStartUp, WithoutABackendOneErrorLineAndEverythingSettlesUnavailable) {
    InstallServices();
    services::ServiceHub::SetAppBackend(nullptr);
    engine::LogCapture capture;
    Start(kBackendOnly);
    auto* backend = Manager<FirebaseApp>();
    ASSERT_NE(backend, nullptr) << "the manager is still created and registered";

    auto answer = backend->IsAvailableAsync();
    // No frame has run since Start: without a backend there is nothing to wait for.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
    backend->LogEvent("dropped", "k", "v");
    Frames(3, kStep);

    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("no app backend is installed"));
    EXPECT_TRUE(capture.Contains(std::string(FirebaseApp::kInstallationIdPrefix)))
        << "the installation-id line carries the prefix alone";
    EXPECT_TRUE(Events().empty());
}

TEST_F(FirebaseAppStartUp, TheInstallationIdIsLoggedOnlyRedacted) {
    engine::LogCapture capture;
    Start(kBackendOnly);
    const std::string prefix(FirebaseApp::kInstallationIdPrefix);
    ASSERT_TRUE(FramesUntil([&] { return capture.Contains(prefix); }));

    const auto id = services::InstallationIdFile::LoadOrCreate(data_.Path());
    ASSERT_TRUE(id.has_value());
    bool logged = false;
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.text.find(*id), std::string::npos) << "the id appears in the clear";
        // Compared as a whole line, so nothing may stand beside the prefix and the redacted id.
        logged = logged || line.text == prefix + engine::Redact(*id);
    }
    EXPECT_TRUE(logged);
}

}  // namespace
