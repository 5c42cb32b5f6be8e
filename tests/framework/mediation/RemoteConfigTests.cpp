#include "framework/mediation/RemoteConfig.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "framework/mediation/GameAnalyticsRemoteConfig.h"
#include "framework/mediation/MediationFixture.h"
#include "services/WorkerThread.h"
#include "services/standins/LocalRemoteConfig.h"
#include "support/Patience.h"

namespace {

using mediation_test::MediationStartUp;
using OrvFramework::Fw::FirebaseApp;
using OrvFramework::Fw::GameAnalyticsRemoteConfig;
using OrvFramework::Fw::RemoteConfig;
using services::LocalRemoteConfig;
using services::RemoteConfigService;
using testsupport::WriteFile;
using namespace std::chrono_literals;

using Bytes = std::vector<std::uint8_t>;

// Gives the expected result of GetByteArray from the same text that GetString is compared with; an
// empty text gives an empty vector.
Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A service whose answers the test scripts, calling back from a thread of its own. It can
// send a live update while the listener is being added, from yet another thread, as a real
// service may when an update is already on its way.
class ScriptedRemoteConfig : public RemoteConfigService {
  public:
    // An empty string means that the step succeeds. These three fields are plain, not atomic, so
    // they are set before the managers start and left alone afterwards.
    std::string fetchError;
    std::string activateError;
    bool updateDuringSubscription = false;

    void FetchAsync(std::chrono::milliseconds, FetchCallback onDone) override {
        fetches.fetch_add(1);
        // The error is copied into the job on the calling thread, so the worker does not read the
        // field. The callback runs on the worker, not inside FetchAsync.
        worker_.Post([onDone = std::move(onDone), error = fetchError] { onDone({error}); });
    }
    // Success is derived from the text: an empty error reports true, any other text reports false
    // together with that text.
    void ActivateAsync(ActivateCallback onDone) override {
        activations.fetch_add(1);
        worker_.Post([onDone = std::move(onDone), error = activateError] {
            onDone({error.empty(), error});
        });
    }
    ListenerId AddConfigUpdateListener(ConfigUpdateListener listener) override {
        listeners.fetch_add(1);
        if (updateDuringSubscription) {
            // The listener runs on a second thread and is joined before the id is returned, so the
            // update comes while the caller is still subscribing. The join also keeps the
            // by-reference captures valid. A caller holding a lock that its listener needs would
            // block here for good.
            std::thread update([&] { listener(*this, services::ConfigUpdateEventArgs{}); });
            update.join();
        }
        return static_cast<ListenerId>(listeners.load());
    }
    // Just lowers the count. Listeners are not stored, so this service sends no update after the
    // subscription.
    void RemoveConfigUpdateListener(ListenerId) override { listeners.fetch_sub(1); }
    // Answers the same for every key, even before a fetch. An empty answer in a failure test
    // therefore comes from the manager and not from a service without values.
    services::RemoteConfigValue GetValue(std::string_view) const override {
        return {"scripted", services::RemoteConfigValueSource::Remote};
    }
    std::vector<std::string> Keys() const override { return {"scripted"}; }

    // Atomic because the service can be called from the main thread, its worker or the update
    // thread while the test reads the counts.
    std::atomic<int> fetches{0};
    std::atomic<int> activations{0};
    std::atomic<int> listeners{0};

  private:
    // Declared last and so destroyed first, while the counters and error texts still exist.
    services::WorkerThread worker_{"ScriptedRemoteConfig"};
};

// The real start-up with FirebaseApp and RemoteConfig in the manager list, over the local
// stand-in (polling fast) or a scripted service.
class RemoteConfigStartUp : public MediationStartUp {
  protected:
    RemoteConfigStartUp() { OrvFramework::Fw::RegisterRemoteConfigComponents(); }

    std::shared_ptr<LocalRemoteConfig> InstallLocalConfig(const nlohmann::json& defaults) {
        WriteFile(shipped_ / "defaults.json", defaults.dump());
        InstallServices();
        auto config =
            std::make_shared<LocalRemoteConfig>(data_.Path(), shipped_ / "defaults.json", 10ms);
        services::ServiceHub::SetRemoteConfig(config);
        return config;
    }
    std::shared_ptr<ScriptedRemoteConfig> InstallScriptedConfig() {
        InstallServices();
        auto config = std::make_shared<ScriptedRemoteConfig>();
        services::ServiceHub::SetRemoteConfig(config);
        return config;
    }
    // Written aside and renamed over, so that the stand-in's poll never reads it half-written.
    void WriteRemote(const std::string& bytes) {
        const auto file = data_ / std::string(LocalRemoteConfig::FileName);
        // Placed in the same folder as the target, so the rename stays on one file system and
        // replaces the file in a single step.
        const std::filesystem::path part = file.string() + ".part";
        WriteFile(part, bytes);
        std::filesystem::rename(part, file);
    }

    // RemoteConfig depends on FirebaseApp, so the default list holds both; leaving FirebaseApp out
    // is a test case of its own. The result can be null, which is why tests assert on it first.
    RemoteConfig* StartWith(std::vector<std::string> managers = {"FirebaseApp", "RemoteConfig"}) {
        Start({.enabledLog = false, .managers = std::move(managers)});
        return Manager<RemoteConfig>();
    }

    // Returns once every job the stand-in's thread had been given has run: a fetch served from
    // its cached copy is answered after them.
    static void DrainStandIn(LocalRemoteConfig& config) {
        // Shared with the callback, so that an answer arriving after the wait below has timed out
        // still finds a live promise.
        auto done = std::make_shared<std::promise<void>>();
        config.FetchAsync(1h, [done](auto) { done->set_value(); });
        // A failed ASSERT here leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_EQ(done->get_future().wait_for(testsupport::kPatience), std::future_status::ready);
    }

    // Without a configuration each getter gives nullopt. That differs from a key the held
    // configuration lacks, which gives an empty text, false and zeros.
    static void ExpectEmptyAnswers(const RemoteConfig& manager, std::string_view key) {
        SCOPED_TRACE(std::string(key));
        EXPECT_EQ(manager.GetString(key), std::nullopt);
        EXPECT_EQ(manager.GetBool(key), std::nullopt);
        EXPECT_EQ(manager.GetLong(key), std::nullopt);
        EXPECT_EQ(manager.GetDouble(key), std::nullopt);
        EXPECT_EQ(manager.GetByteArray(key), std::nullopt);
    }

    testsupport::TempFolder shipped_;
};

class RemoteConfigGetters : public RemoteConfigStartUp {};

// Values are kept as text and converted by each getter, and text that does not fit gives that
// type's zero: \"0.25\" is 0.25 as a double but 0 as an integer, and \"42\" is 42 in both yet
// false as a boolean. The absent key goes from nullopt to these zeros once a configuration is
// held, and it is not among the four counted keys.
TEST_F(RemoteConfigGetters, AreEmptyBeforeTheFetchAndTypedAfterIt) {
    struct Row {
        const char* key;
        std::string text;
        bool boolean;
        std::int64_t integer;
        double real;
    };
    const std::vector<Row> rows{
        {"text", "hello", false, 0, 0.0}, {"flag", "true", true, 0, 0.0},
        {"count", "42", false, 42, 42.0}, {"ratio", "0.25", false, 0, 0.25},
        {"absent", "", false, 0, 0.0},  // a key the configuration does not hold
    };
    auto config =
        InstallLocalConfig({{"text", "hello"}, {"flag", true}, {"count", 42}, {"ratio", 0.25}});
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->HasConfiguration());
    for (const auto& row : rows) {
        ExpectEmptyAnswers(*manager, row.key);
    }

    ASSERT_TRUE(FramesUntil([&] { return manager->HasConfiguration(); }));
    EXPECT_EQ(manager->KeyCount(), 4u);
    EXPECT_EQ(config->ListenerCount(), 1u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(manager->GetString(row.key), row.text);
        EXPECT_EQ(manager->GetBool(row.key), row.boolean);
        EXPECT_EQ(manager->GetLong(row.key), row.integer);
        EXPECT_EQ(manager->GetDouble(row.key), row.real);
        EXPECT_EQ(manager->GetByteArray(row.key), BytesOf(row.text));
    }
}

class RemoteConfigStartUpPaths : public RemoteConfigStartUp {};

TEST_F(RemoteConfigStartUpPaths, WithTheBackendUnavailableNothingIsFetchedForTheRun) {
    WriteServiceOptions({{"appBackend", {{"dependencyStatus", "UnavailableMissing"}}}});
    auto config = InstallLocalConfig({{"text", "hello"}});
    engine::LogCapture capture;
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    auto answer = Manager<FirebaseApp>()->IsAvailableAsync();
    // Waits for the availability answer itself and then runs a few more frames, so that
    // RemoteConfig has had its chance to react. Without this the zero counts below would hold
    // simply because nothing had happened yet.
    ASSERT_TRUE(FramesUntil([&] { return answer.IsCompleted(); }));
    Frames(5, kStep);

    EXPECT_EQ(config->FileReads(), 0);
    EXPECT_EQ(config->ListenerCount(), 0u);
    ExpectEmptyAnswers(*manager, "text");
    EXPECT_EQ(capture.ErrorCount(), 1) << "FirebaseApp's own line, nothing from RemoteConfig";
}

// The single error has to name both the operation that ended and the manager it could not find.
TEST_F(RemoteConfigStartUpPaths, WithoutFirebaseAppTheOperationEndsWithOneError) {
    auto config = InstallLocalConfig({{"text", "hello"}});
    engine::LogCapture capture;
    auto* manager = StartWith({"RemoteConfig"});
    ASSERT_NE(manager, nullptr);
    Frames(3, kStep);

    const auto errors = capture.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("RemoteConfig.UpdateRemoteConfigAsync"), std::string::npos);
    EXPECT_NE(errors[0].text.find("FirebaseApp"), std::string::npos) << errors[0].text;
    EXPECT_EQ(config->FileReads(), 0);
    ExpectEmptyAnswers(*manager, "text");
}

TEST_F(RemoteConfigStartUpPaths, DestroyedBeforeTheConfigurationArrivesItRemovesNothing) {
    // The delayed check keeps the start-up operation waiting while the manager is destroyed, so it
    // resumes with its manager already gone.
    WriteServiceOptions({{"appBackend", {{"checkDelayMs", 30}}}});
    auto config = InstallLocalConfig({{"text", "hello"}});
    engine::LogCapture capture;
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    engine::Destroy(&manager->Owner());
    Frame(kStep);
    ASSERT_TRUE(FramesUntil([&] { return Manager<FirebaseApp>()->IsAvailable(); }));
    Frames(5, kStep);

    EXPECT_EQ(config->FileReads(), 0) << "the operation ended once it found its manager gone";
    EXPECT_EQ(config->ListenerCount(), 0u);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

// One failing step: an empty error lets that step succeed, and `expected` is a part of the logged
// line, not the whole of it.
struct FailureCase {
    const char* name;
    std::string fetchError;
    std::string activateError;
    std::string expected;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class RemoteConfigFailures : public RemoteConfigStartUp,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteConfigFailures, AreTheUnhandledErrorOfTheOperationAndLeaveNoConfiguration) {
    auto config = InstallScriptedConfig();
    // Set before StartWith, since starting the managers begins the fetch that copies this text.
    config->fetchError = GetParam().fetchError;
    config->activateError = GetParam().activateError;
    engine::LogCapture capture;
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return capture.ErrorCount() > 0; }));
    // Extra frames after the first error, so that a retry or a second error line would show in the
    // counts below.
    Frames(5, kStep);

    const auto errors = capture.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("RemoteConfig.UpdateRemoteConfigAsync"), std::string::npos);
    EXPECT_NE(errors[0].text.find(GetParam().expected), std::string::npos) << errors[0].text;
    EXPECT_EQ(config->fetches.load(), 1) << "nothing is retried";
    EXPECT_EQ(config->listeners.load(), 0);
    EXPECT_FALSE(manager->HasConfiguration());
    ExpectEmptyAnswers(*manager, "scripted");
}

// In the second row the fetch succeeds, so the error can come only from the activation that
// follows it.
INSTANTIATE_TEST_SUITE_P(
    Steps, RemoteConfigFailures,
    ::testing::Values(FailureCase{"Fetch", "offline", "", "fetch failed: offline"},
                      FailureCase{"Activation", "", "corrupt", "activation failed: corrupt"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

class RemoteConfigManagers : public RemoteConfigStartUp {};

TEST_F(RemoteConfigManagers, TheReportShowsTheHeldConfigurationAndThePlaceholderRegistersAlone) {
    // Asked before any manager exists, the report still has its three entries, with nothing held
    // and both counts at 0.
    EXPECT_EQ(OrvFramework::Fw::RemoteConfigReport(),
              (nlohmann::json{{"held", false}, {"keys", 0}, {"liveActivations", 0}}));
    InstallLocalConfig({{"a", 1}, {"b", 2}, {"c", 3}});
    auto* manager = StartWith({"FirebaseApp", "GameAnalyticsRemoteConfig", "RemoteConfig"});
    ASSERT_NE(manager, nullptr);
    auto* placeholder = Manager<GameAnalyticsRemoteConfig>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetInstanceTypes().size(), 1u);
    EXPECT_EQ(placeholder->GetName(), "");

    ASSERT_TRUE(FramesUntil([&] { return manager->HasConfiguration(); }));
    EXPECT_EQ(OrvFramework::Fw::RemoteConfigReport(),
              (nlohmann::json{{"held", true}, {"keys", 3}, {"liveActivations", 0}}));
}

// ---- Across the service's thread and the main thread ----

class RemoteConfigThreadsLiveUpdate : public RemoteConfigStartUp {};

TEST_F(RemoteConfigThreadsLiveUpdate,
       AnUpdateOnTheStandInsThreadIsActivatedAndEndsOnTheMainThread) {
    auto config = InstallLocalConfig({{"greeting", "hello"}});
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return manager->HasConfiguration(); }));
    // The start-up has activated once already, so the test counts from here and expects exactly
    // one more.
    const int activations = config->Activations();

    WriteRemote(R"({"greeting": "hi there"})");
    // Must wait without frames: a frame would drain the main thread's queue and complete the
    // activation, and the check for 0 below would then fail.
    ASSERT_TRUE(WaitWithoutFrames([&] { return config->Activations() == activations + 1; }));
    EXPECT_EQ(manager->GetString("greeting"), "hi there") << "the update was activated";
    EXPECT_EQ(manager->LiveActivationsCompleted(), 0)
        << "the completion ran before the main thread drained its queue";

    // One frame is enough to run the queued completion, which takes the count from 0 to 1.
    Frame(kStep);
    EXPECT_EQ(manager->LiveActivationsCompleted(), 1);
    EXPECT_EQ(OrvFramework::Fw::RemoteConfigReport()["liveActivations"], 1);
}

TEST_F(RemoteConfigThreadsLiveUpdate, AnUpdateWithAnErrorLogsOneLineAndActivatesNothing) {
    auto config = InstallLocalConfig({{"greeting", "hello"}});
    engine::LogCapture capture;
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return manager->HasConfiguration(); }));
    const int activations = config->Activations();

    WriteRemote("{ \"greeting\": ");
    // Built from the manager's own format constant, so a change of wording there needs no change
    // here. fmt::runtime is for format strings that are not checked at compile time.
    const std::string line =
        fmt::format(fmt::runtime(RemoteConfig::kConfigUpdateErrorFormat), "InvalidConfig");
    ASSERT_TRUE(WaitWithoutFrames([&] { return capture.Contains(line); }));
    DrainStandIn(*config);
    Frames(2, kStep);

    EXPECT_EQ(config->Activations(), activations);
    EXPECT_EQ(manager->LiveActivationsCompleted(), 0);
    EXPECT_EQ(manager->GetString("greeting"), "hello");
    int lines = 0;
    for (const auto& logged : capture.Lines()) {
        // Counts exact matches at the plain level, so a repeated line or one logged at another
        // level makes the total differ from 1.
        lines += logged.text == line && logged.level == engine::LogLevel::Plain ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

class RemoteConfigThreadsSubscription : public RemoteConfigStartUp {};

// The manager has to store the configuration before it subscribes. An update arriving during the
// subscription would otherwise find none to activate, and the count of completed live activations
// would not reach 1.
TEST_F(RemoteConfigThreadsSubscription, AnUpdateDuringTheSubscriptionFindsTheStoredConfiguration) {
    auto config = InstallScriptedConfig();
    config->updateDuringSubscription = true;
    engine::LogCapture capture;
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return manager->HasConfiguration(); }));
    ASSERT_TRUE(FramesUntil([&] { return manager->LiveActivationsCompleted() == 1; }));

    EXPECT_EQ(config->activations.load(), 2) << "the start-up's activation and the update's";
    EXPECT_EQ(config->listeners.load(), 1);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

class RemoteConfigThreadsDestroy : public RemoteConfigStartUp {};

TEST_F(RemoteConfigThreadsDestroy, EverySubscriptionIsRemovedAndALateUpdateDoesNothing) {
    auto config = InstallLocalConfig({{"greeting", "hello"}});
    engine::LogCapture capture;
    auto* manager = StartWith();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return manager->HasConfiguration(); }));
    manager->UpdateRemoteConfigAsync();
    // The second call adds a listener beside the first and does not replace it, so destruction has
    // two subscriptions to remove and not just the latest.
    ASSERT_TRUE(FramesUntil([&] { return config->ListenerCount() == 2u; }));
    EXPECT_EQ(config->FileReads(), 2) << "the second call fetched again";

    engine::Destroy(&manager->Owner());
    Frame(kStep);  // the manager goes at the end of this frame
    EXPECT_EQ(Manager<RemoteConfig>(), nullptr);
    EXPECT_EQ(config->ListenerCount(), 0u);

    // A listener of the test's own sees the late update; any listener left behind would have
    // been called in the same dispatch and would have started an activation.
    const int activations = config->Activations();
    // A promise can be set only once, which fits here because a single update is written after the
    // listener is added. It is shared so that a late call still finds it alive.
    auto seen = std::make_shared<std::promise<void>>();
    config->AddConfigUpdateListener(
        [seen](RemoteConfigService&, const auto&) { seen->set_value(); });
    WriteRemote(R"({"greeting": "too late"})");
    ASSERT_EQ(seen->get_future().wait_for(testsupport::kPatience), std::future_status::ready);
    // The listener's signal does not prove that the rest of the dispatch is over. Draining the
    // thread and running two frames gives a leftover listener's activation time to show up in the
    // count.
    DrainStandIn(*config);
    Frames(2, kStep);

    EXPECT_EQ(config->Activations(), activations);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

}  // namespace
