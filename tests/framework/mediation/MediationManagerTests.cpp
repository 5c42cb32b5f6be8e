/*
 * Runs MediationManager through the real start-up and reads what it sent back from
 * analytics.jsonl, separately for each destination. StartAndSettle boots the managers and waits
 * for the app backend's answer without running a frame, so game time is still 0 when it returns.
 * The first Frame then finds the context published, which sends the start event and starts the
 * periodic routine at 0.25 s. With an interval of 3 s the periodic events therefore fall at 3.25 s
 * and 6.25 s, the times the tests step to. The last suite leaves the start-up aside and
 * instantiates the shipped manager templates.
 */
#include "framework/mediation/MediationManager.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/fw/EventNumber.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/mediation/MediationFixture.h"
#include "framework/qel/ComponentReference.h"
#include "services/standins/LocalAttribution.h"

namespace {

using mediation_test::MediationStartUp;
using mediation_test::SentEvent;
using mediation_test::StartUpSettings;
using OrvFramework::Fw::EventTarget;
using OrvFramework::Fw::FormatEventNumber;
using OrvFramework::Fw::MediationManager;
using OrvFramework::Fw::PerformanceMonitor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Params = std::vector<std::pair<std::string, std::string>>;

// Dependency check already answered, so events for the app backend go out within the call.
class MediationEvents : public MediationStartUp {
  protected:
    // Returns before the first frame, which leaves a test room to set a clock or a callback, or to
    // call Init, while the manager still waits for the context.
    MediationManager& StartAndSettle(const StartUpSettings& settings = {}) {
        Start(settings);
        // Needed for exact counts at the app backend: an event sent before the answer would be
        // held back until a later frame instead of going out within the call.
        EXPECT_TRUE(WaitForBackendAnswer());
        auto* manager = Manager<MediationManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    std::shared_ptr<services::LocalAttribution> Attribution() const {
        return std::dynamic_pointer_cast<services::LocalAttribution>(
            services::ServiceHub::GetAttribution());
    }

    static std::string Text(float value) { return FormatEventNumber(value); }
};

// The entries that come from PerformanceMonitor. Their order counts, since tests compare whole key
// lists.
const std::vector<std::string> kPerformanceKeys{
    std::string(PerformanceMonitor::kFpsKey),
    std::string(PerformanceMonitor::kCpuFrameTimeKey),
    std::string(PerformanceMonitor::kGpuFrameTimeKey),
    std::string(PerformanceMonitor::kAverageFrameTimeKey),
    std::string(PerformanceMonitor::kUsedMemoryKey),
    std::string(PerformanceMonitor::kUnusedMemoryKey),
};

// Six performance keys followed by the manager's own three, nine in all. The entry counts in
// MissingCase rest on this split.
std::vector<std::string> PeriodicKeys() {
    auto keys = kPerformanceKeys;
    keys.emplace_back(MediationManager::kGameTimeKey);
    keys.emplace_back(MediationManager::kSessionStartKey);
    keys.emplace_back(MediationManager::kSessionLengthKey);
    return keys;
}

std::string Param(const SentEvent& event, std::string_view key) {
    for (const auto& [name, value] : event.params) {
        if (name == key) {
            return value;
        }
    }
    // A visible marker, so that a missing key can't pass for an empty value in a comparison or a
    // failure message.
    return "<absent>";
}

TEST_F(MediationEvents, StartUpEventGoesOutOnceWhenTheContextIsReadyToBothDestinations) {
    // Set before the start-up so that the start event reports it as "3".
    engine::Application::SetQualityLevel(3);
    StartAndSettle();
    EXPECT_THAT(Events(), IsEmpty()) << "the context is published after the managers";

    Frame(kStep);
    // Runs on past the first frame to give a second start event time to show up, yet stops short
    // of the first periodic event at 3.25 s.
    RunUntilGameTime(2.0);
    // A list of pairs and not a map, so the order of the parameters is checked too.
    const Params expected{
        {std::string(MediationManager::kBuildTypeKey), "Production"},
        {std::string(MediationManager::kSystemMemoryKey),
         std::to_string(engine::Application::SystemMemorySize())},
        {std::string(MediationManager::kQualityLevelKey), "3"},
    };
    for (const auto destination : {kAttribution, kAppBackend}) {
        SCOPED_TRACE(destination);
        const auto events = EventsNamed(MediationManager::kStartEventName, destination);
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_EQ(events[0].params, expected);
    }
}

TEST_F(MediationEvents, PeriodicEventFollowsAWholeIntervalOfGameTimeAfterTheContextIsReady) {
    MediationManager& manager = StartAndSettle({.logIntervalSeconds = 3.0f});
    Frame(kStep);  // the context is found published here, at 0.25 s: the routine starts
    const double ready = engine::Time::GameTime();

    // With `ready` at 0.25 this stops at 3.0 s, one frame short of the whole interval; the next
    // Frame reaches 3.25 s and the event is due.
    RunUntilGameTime(ready + 3.0 - kStep);
    EXPECT_THAT(EventsNamed(MediationManager::kPerformanceEventName, kAttribution), IsEmpty());
    Frame(kStep);
    for (const auto destination : {kAttribution, kAppBackend}) {
        SCOPED_TRACE(destination);
        const auto events = EventsNamed(MediationManager::kPerformanceEventName, destination);
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_EQ(Keys(events[0]), PeriodicKeys());
        EXPECT_EQ(Param(events[0], MediationManager::kGameTimeKey), "3.25");
        EXPECT_EQ(Param(events[0], MediationManager::kSessionStartKey),
                  std::to_string(manager.SessionStartUnixSeconds()));
        EXPECT_EQ(Param(events[0], MediationManager::kSessionLengthKey), "3.25")
            << "the session starts at game time 0, so its length is the game time";
    }

    // Standing game time holds the routine still; the count goes on when time moves again.
    engine::Time::SetTimeScale(0.0f);
    // At normal speed forty frames of 0.25 s would be 10 s, more than three intervals. With the
    // scale at zero they must add nothing, so the second event still falls at 6.25 s.
    Frames(40, kStep);
    // Has to be restored before RunUntilGameTime, whose loop ends only once game time has moved
    // far enough.
    engine::Time::SetTimeScale(1.0f);
    RunUntilGameTime(ready + 6.0);
    const auto events = EventsNamed(MediationManager::kPerformanceEventName, kAttribution);
    // Two in total, so none was sent while time stood still.
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(Param(events[1], MediationManager::kGameTimeKey), "6.25");
    EXPECT_THAT(EventsNamed(MediationManager::kPerformanceEventName, kAppBackend), SizeIs(2));
}

TEST_F(MediationEvents, ACustomCallbackReplacesThePeriodicParameters) {
    MediationManager& manager = StartAndSettle();
    std::vector<std::string> handed;
    // Given the parameters the manager has gathered; what it returns is sent in their place.
    manager.SetScheduleCustomCallback([&](services::EventParameters data) {
        for (const auto& [key, value] : data) {
            handed.push_back(key);
        }
        // Deliberately out of alphabetical order: the check below fails if the parameters are
        // sorted on the way.
        return services::EventParameters{{"z", "last"}, {"a", "first"}};
    });
    Frame(kStep);
    RunUntilGameTime(3.25);
    // Also shows that the callback ran once for both destinations, as a second call would have
    // added the nine keys again.
    EXPECT_EQ(handed, PeriodicKeys());
    for (const auto destination : {kAttribution, kAppBackend}) {
        const auto events = EventsNamed(MediationManager::kPerformanceEventName, destination);
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_EQ(events[0].params, (Params{{"z", "last"}, {"a", "first"}}));
    }
}

TEST_F(MediationEvents, ServicesStartOnceWhateverCallsInitAgain) {
    engine::LogCapture capture;
    MediationManager& manager = StartAndSettle();
    manager.Init("", false);  // while the start-up still waits for the context
    Frame(kStep);
    // The second call comes after the first frame, when the start event has gone out and the
    // routine is running. Together the two calls cover both sides of that moment.
    manager.Init("again", true);
    // Just far enough for one periodic event; a second routine started by either Init would make
    // it two.
    RunUntilGameTime(3.25);

    EXPECT_EQ(Attribution()->StartCount(), 1);
    EXPECT_THAT(EventsNamed(MediationManager::kStartEventName, kAttribution), SizeIs(1));
    EXPECT_THAT(EventsNamed(MediationManager::kPerformanceEventName, kAttribution), SizeIs(1))
        << "one periodic routine";
    EXPECT_TRUE(manager.IsExistsCMPRequest());
    EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST_F(MediationEvents, AttributionIsStartedWithTheSettingsKeyNeverLoggedInTheClear) {
    // Opened before the start-up, so that lines written while the key is being handed over are
    // searched as well.
    engine::LogCapture capture;
    StartAndSettle();
    EXPECT_TRUE(Attribution()->IsStarted());
    // Matches the appsFlyerDebug setting, which the fixture writes as false.
    EXPECT_FALSE(Attribution()->IsDebugMode());
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.text.find(kSdkKey), std::string::npos) << line.text;
    }
}

class LogInterval : public MediationEvents, public ::testing::WithParamInterface<float> {};

// The interval is checked on its own: a bad value costs the periodic event, while the start event
// and the opening of the gate go on as usual.
TEST_P(LogInterval, ZeroOrLessStartsNoPeriodicEventWithOneErrorLine) {
    engine::LogCapture capture;
    MediationManager& manager = StartAndSettle({.logIntervalSeconds = GetParam()});
    Frame(kStep);
    // Long enough for six events at the fixture's default interval of 3 s, so a fallback to that
    // value would show.
    RunUntilGameTime(20.0);

    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("logIntervalSeconds"));
    EXPECT_THAT(EventsNamed(MediationManager::kPerformanceEventName, kAttribution), IsEmpty());
    EXPECT_THAT(EventsNamed(MediationManager::kStartEventName, kAttribution), SizeIs(1));
    EXPECT_TRUE(manager.IsExistsCMPRequest()) << "the rest of the start-up still finishes";
}

// Zero is the boundary itself, and the negative value lies beyond it.
INSTANTIATE_TEST_SUITE_P(NotPositive, LogInterval, ::testing::Values(0.0f, -2.5f));

// Follows one trip to the background on two clocks: the wall clock, which gives the session's
// start stamp, and game time, which gives its length. Either notice of a return may come without a
// pause before it, or twice, and must not start a session by itself.
TEST_F(MediationEvents, SessionClockRestartsAtTheFirstResumeAfterAPause) {
    MediationManager& manager = StartAndSettle();
    std::int64_t wallClock = 1'700'000'000;
    // Captured by reference, so adding to wallClock later moves the manager's clock.
    manager.SetUnixClock([&] { return wallClock; });
    // Read from the manager and compared only with itself; the test does not assume it equals
    // wallClock.
    const std::int64_t firstSession = manager.SessionStartUnixSeconds();
    Frame(kStep);

    // Notices that change nothing: a resume and a focus gain without a pause before them.
    engine::Application::SendPause(false);
    engine::Application::SendFocus(true);
    EXPECT_EQ(manager.SessionStartUnixSeconds(), firstSession);
    EXPECT_EQ(manager.SessionStartTime(), 0.0f);

    RunUntilGameTime(1.0);
    engine::Application::SendFocus(false);
    engine::Application::SendPause(true);  // the same trip to the background: counted once
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_EQ(manager.SessionStartUnixSeconds(), firstSession) << "a pause changes only the flag";

    // The wall clock moves 100 s while game time goes from 1.0 to 2.0, so a mix-up of the two
    // would show.
    wallClock += 100;
    RunUntilGameTime(2.0);
    engine::Application::SendPause(false);
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_EQ(manager.SessionStartUnixSeconds(), wallClock);
    EXPECT_EQ(manager.SessionStartTime(), 2.0f);

    // Moves game time to 2.25, so a second restart would be seen as a changed start time.
    Frame(kStep);
    engine::Application::SendFocus(true);  // the second notice of the return starts nothing
    EXPECT_EQ(manager.SessionStartTime(), 2.0f);

    // The restart does not shift the periodic routine: its event still comes at 3.25 s, and the
    // session length is 3.25 - 2.0 = 1.25.
    RunUntilGameTime(3.25);
    const auto events = EventsNamed(MediationManager::kPerformanceEventName, kAppBackend);
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(Param(events[0], MediationManager::kGameTimeKey), "3.25");
    EXPECT_EQ(Param(events[0], MediationManager::kSessionStartKey), "1700000100");
    EXPECT_EQ(Param(events[0], MediationManager::kSessionLengthKey), "1.25");
}

// A set of target flags and, for each destination, whether an event sent with them must arrive
// there.
struct TargetCase {
    const char* name;
    EventTarget targets;
    bool attribution;
    bool appBackend;
};

// Test names show the case, not its bytes.
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class EventTargets : public MediationEvents, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EventTargets, FlagsPickTheDestinationsInBothForms) {
    // With logging off the manager sends neither its start nor its periodic event, as StartUpGate
    // shows, but a direct SendEvent still goes out.
    MediationManager& manager = StartAndSettle({.enabledLog = false});
    // No frame runs between sending and checking, because the backend has already answered.
    manager.SendEvent("one", "key", "value", GetParam().targets);
    manager.SendEvent("many", services::EventParameters{{"b", "2"}, {"a", "1"}},
                      GetParam().targets);

    const auto check = [&](std::string_view destination, bool expected) {
        SCOPED_TRACE(destination);
        const auto one = EventsNamed("one", destination);
        const auto many = EventsNamed("many", destination);
        // An ASSERT in a lambda leaves just the lambda, so a failure at one destination doesn't
        // keep the other from being checked.
        ASSERT_THAT(one, SizeIs(expected ? 1 : 0));
        ASSERT_THAT(many, SizeIs(expected ? 1 : 0));
        if (expected) {
            EXPECT_EQ(one[0].params, (Params{{"key", "value"}}));
            EXPECT_EQ(many[0].params, (Params{{"b", "2"}, {"a", "1"}}));
        }
    };
    check(kAttribution, GetParam().attribution);
    check(kAppBackend, GetParam().appBackend);
}

// GameAnalytics has no destination here: alone it sends nothing, and added to AppsFlyer it changes
// nothing. All reaches both.
INSTANTIATE_TEST_SUITE_P(
    Flags, EventTargets,
    ::testing::Values(TargetCase{"None", EventTarget::None, false, false},
                      TargetCase{"GameAnalytics", EventTarget::GameAnalytics, false, false},
                      TargetCase{"AppsFlyer", EventTarget::AppsFlyer, true, false},
                      TargetCase{"FirebaseApp", EventTarget::FirebaseApp, false, true},
                      TargetCase{"AppsFlyerAndGameAnalytics",
                                 EventTarget::AppsFlyer | EventTarget::GameAnalytics, true, false},
                      TargetCase{"All", EventTarget::All, true, true}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

// What the logging setting decides: whether the gate is open before any frame has run, and how
// many start and periodic events are sent by 3.25 s.
struct GateCase {
    const char* name;
    bool enabledLog;
    bool openWhenTheManagersAreMade;
    std::size_t eventsAfterAnInterval;
};

// Test names show the case, not its bytes.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUpGate : public MediationStartUp, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StartUpGate, OpensAsTheLoggingSettingSays) {
    // Doesn't wait for the backend's answer, since only events for attribution are counted.
    Start({.enabledLog = GetParam().enabledLog});
    auto* manager = Manager<MediationManager>();
    ASSERT_NE(manager, nullptr);
    // Read before the first frame. With logging off there is no start event to wait for and the
    // gate is already open; with logging on it is closed until the context is found.
    EXPECT_EQ(manager->IsExistsCMPRequest(), GetParam().openWhenTheManagersAreMade);

    Frame(kStep);
    EXPECT_TRUE(manager->IsExistsCMPRequest())
        << "open at the first per-frame test that finds the context published";
    RunUntilGameTime(3.25);
    EXPECT_THAT(EventsNamed(MediationManager::kStartEventName, kAttribution),
                SizeIs(GetParam().eventsAfterAnInterval));
    EXPECT_THAT(EventsNamed(MediationManager::kPerformanceEventName, kAttribution),
                SizeIs(GetParam().eventsAfterAnInterval));
}

INSTANTIATE_TEST_SUITE_P(EnabledLog, StartUpGate,
                         ::testing::Values(GateCase{"Off", false, true, 0},
                                           GateCase{"On", true, false, 1}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             return info.param.name;
                         });

// A start-up that lacks one manager: `missing` is the name its error line must contain, and
// periodicEntries is how many parameters the periodic event still has.
struct MissingCase {
    const char* name;
    std::vector<std::string> managers;
    std::string missing;
    bool appBackend;
    std::size_t periodicEntries;
};

// Test names show the case, not its bytes.
void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.name;
}

class MissingManager : public MediationEvents, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingManager, OneErrorLineNamesItAndTheEventsGoWhereTheyCan) {
    engine::LogCapture capture;
    Start({.managers = GetParam().managers});
    auto* manager = Manager<MediationManager>();
    ASSERT_NE(manager, nullptr);
    // The result is ignored on purpose: without a FirebaseApp manager the wait returns false at
    // once.
    WaitForBackendAnswer();
    Frame(kStep);
    // The routine starts at 0.25 s, so 0.25 + 3 + 3 = 6.25.
    RunUntilGameTime(6.25);  // two periodic events

    const auto errors = capture.Errors();
    // Counted after two periodic events, so the missing manager must be reported once and not
    // again with each event.
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_NE(errors[0].text.find(GetParam().missing), std::string::npos) << errors[0].text;
    EXPECT_TRUE(manager->IsExistsCMPRequest());

    const auto periodic = EventsNamed(MediationManager::kPerformanceEventName, kAttribution);
    ASSERT_THAT(periodic, SizeIs(2));
    EXPECT_THAT(periodic[0].params, SizeIs(GetParam().periodicEntries));
    EXPECT_THAT(EventsNamed(MediationManager::kPerformanceEventName, kAppBackend),
                SizeIs(GetParam().appBackend ? 2 : 0));
    EXPECT_THAT(EventsNamed(MediationManager::kStartEventName, kAppBackend),
                SizeIs(GetParam().appBackend ? 1 : 0));
}

// Without FirebaseApp, attribution still gets the nine entries and the app backend nothing.
// Without PerformanceMonitor, both destinations get the event with the manager's own three
// entries.
INSTANTIATE_TEST_SUITE_P(Managers, MissingManager,
                         ::testing::Values(MissingCase{"NoFirebaseApp",
                                                       {"PerformanceMonitor", "MediationManager"},
                                                       "FirebaseApp",
                                                       false,
                                                       9},
                                           MissingCase{"NoPerformanceMonitor",
                                                       {"FirebaseApp", "MediationManager"},
                                                       "PerformanceMonitor",
                                                       true,
                                                       3}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return info.param.name;
                         });

}  // namespace

namespace {

// Built on the plain engine fixture: no context is booted and no services are installed.
class ShippedTemplates : public testsupport::EngineTest {};

TEST_F(ShippedTemplates, EachCarriesItsManagerOnTheRootObject) {
    // Done here because this suite does not derive from MediationStartUp, whose constructor
    // registers the component types for the other tests.
    OrvFramework::Fw::RegisterMediationComponents();
    // Points at the shipped assets folder, so the identifiers below are looked up there and not
    // among fixture templates.
    ASSERT_TRUE(engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR));
    const struct {
        const char* guid;
        std::string_view type;
    } shipped[]{{"3541ccda6a4dbfe3d78fd2fb1d6e606b", OrvFramework::Fw::FirebaseApp::kTypeName},
                {"5ef1dface2d0be465ad4677e90cd1c56", MediationManager::kTypeName}};
    for (const auto& entry : shipped) {
        SCOPED_TRACE(entry.type);
        OrvFramework::Qel::ComponentReference<OrvFramework::Fw::ManagerBase> reference(entry.guid);
        // Completed within the call, so no frames need to run.
        auto* manager = reference.InstantiateAsync(nullptr, false).WaitForCompletion();
        ASSERT_NE(manager, nullptr);
        // The reference asks for ManagerBase, which another manager would satisfy too; the type
        // name pins down which one the template carries.
        EXPECT_EQ(manager->TypeName(), entry.type);
        EXPECT_EQ(manager->Owner().Name(), entry.type);
    }
}

}  // namespace
