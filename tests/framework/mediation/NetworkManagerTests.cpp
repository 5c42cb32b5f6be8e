#include "framework/FrameworkReset.h"
#include "framework/mediation/NetworkManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/fw/Context.h"
#include "framework/qel/FilePrefs.h"
#include "services/ServiceHub.h"
#include "services/standins/IcmpPinger.h"
#include "support/ContextBootTest.h"
#include "support/Patience.h"

namespace {

using OrvFramework::Fw::Context;
using OrvFramework::Fw::NetworkManager;
using ::testing::ElementsAreArray;

// Four frames make one second, so 17 frames are 4.25 s. Start times are compared with plain
// equality, which works because sums of 0.25 carry no rounding error; a step such as 0.1 would
// drift and break those checks.
constexpr float kStep = 0.25f;  // keeps game time exact in single precision
constexpr const char* kPrimary = "127.0.0.1";
constexpr const char* kFallback = "::1";

// Copies the queue from begin to end, oldest entry first, into a vector the gmock matchers can
// compare and print. After 10, 20, 30, 40, 50 and 60 have gone into a queue of five, the copy is
// 20, 30, 40, 50, 60.
std::vector<float> Contents(const OrvFramework::Qel::FixedQueue<float>& queue) {
    return {queue.begin(), queue.end()};
}

// No frame runs while this waits, so game time stands still and a slow thread cannot use up a
// ping's four seconds.
void WaitUntilNoneRuns(const services::IcmpPinger& pinger) {
    testsupport::WaitFor([&pinger] { return pinger.RunningCount() == 0; });
}

// What a scripted ping does: done once `doneAfter` seconds of game time have passed since it
// started (never when unset), with `time` milliseconds.
struct ScriptedPing {
    // An empty value and a time of -1 are different outcomes. With the first, the ping is never
    // done and has to be timed out; with the second, it is done and has failed, so the loop can
    // move on at once.
    std::optional<float> doneAfter;
    int time = -1;
};
// A delay of zero makes the ping done in the very frame it starts, since an elapsed time of 0
// already satisfies the >= test in IsDone.
ScriptedPing AnswersAtOnce(int time) {
    return {0.0f, time};
}
// Done at once but with -1, the value for no answer, so the fallback starts at the same game time
// as the primary.
const ScriptedPing kFailsAtOnce{0.0f, -1};
const ScriptedPing kNeverAnswers{};

// Keeps no progress of its own: the state is worked out from the game clock at the moment of the
// query. At time scale 0 the ping therefore makes no progress, however many frames run.
class GameTimedPing final : public services::PingOperation {
  public:
    GameTimedPing(ScriptedPing script, float startTime) : script_(script), startTime_(startTime) {}
    bool IsDone() const override {
        // The has_value test must come first, because dereferencing the empty optional of a ping
        // that never answers is undefined behaviour. With a delay of 4.1 and a start at 0, the
        // frame at 4.0 still gives false and the one at 4.25 gives true.
        return script_.doneAfter.has_value() &&
               static_cast<float>(engine::Time::GameTime()) - startTime_ >= *script_.doneAfter;
    }
    // A ping that is still running gives -1 too, so a caller has to ask IsDone to tell running
    // from failed.
    int Time() const override { return IsDone() ? script_.time : -1; }

  private:
    ScriptedPing script_;
    float startTime_;
};

// One call to Start as the pinger received it. The address is held as a string of its own, because
// the view passed in need not outlive the call.
struct StartedPing {
    std::string address;
    float at;
    bool allowOutsideTargets;
};

// Hands out the scripted pings in order; once the script is used up, pings never answer.
class ScriptedPinger final : public services::Pinger {
  public:
    explicit ScriptedPinger(std::vector<ScriptedPing> script)
        : script_(script.begin(), script.end()) {}

    // Notes the call, then pairs it with the next script entry, so started[i] belongs to script
    // entry i for as long as the script lasts. The ping gets the same `now` as the record, so its
    // delay counts from exactly the noted start.
    std::shared_ptr<const services::PingOperation> Start(
        std::string_view address, const services::PingOptions& options) override {
        const float now = static_cast<float>(engine::Time::GameTime());
        started.push_back({std::string(address), now, options.allowOutsideTargets});
        // Used when the script is empty. The loop then waits on this ping for more than four
        // seconds of game time, which leaves the figures unchanged while a test reads them.
        ScriptedPing next = kNeverAnswers;
        if (!script_.empty()) {
            next = script_.front();
            script_.pop_front();
        }
        return std::make_shared<GameTimedPing>(next, now);
    }

    // Tests read this directly, and its size is the progress counter that RunUntilStarted watches.
    std::vector<StartedPing> started;

  private:
    std::deque<ScriptedPing> script_;
};

// A manager initialised as the registry leaves it, polling a pinger installed in the hub.
class NetworkManagerFixture : public testsupport::ContextBootTest<> {
  protected:
    // The hub must hold the pinger before the manager is initialised, because initialising already
    // sends the first ping. Tests that inspect the pinger keep a shared pointer of their own;
    // passing null sets up the case without a pinger.
    NetworkManager& StartManager(std::shared_ptr<services::Pinger> pinger) {
        services::ServiceHub::SetPinger(std::move(pinger));
        NetworkManager& manager = InitializeWithoutStartUp<NetworkManager>("NetworkManager");
        // Lets a test destroy the object that owns the manager. The pointer is not cleared when
        // that object goes, so it must not be used again once the frame after Destroy has run.
        managerObject_ = &manager.Owner();
        return manager;
    }

    // Frames until the pinger has started `count` pings, or a bounded number of frames.
    void RunUntilStarted(const ScriptedPinger& pinger, std::size_t count) {
        // The limit of 1000 frames is 250 s of game time, while the longest row needs 9.5 s.
        // Reaching it fails nothing here, so callers assert on started.size() afterwards. If
        // enough pings have started already, no frame runs.
        for (int frame = 0; frame < 1000 && pinger.started.size() < count; ++frame) {
            Frame(kStep);
        }
    }

    engine::SceneObject* managerObject_ = nullptr;
};

// Compared with the StartedPing at the same index; `at` is in seconds of game time.
struct ExpectedStart {
    const char* address;
    float at;
};

// One row: the pings of some cycles, then the figures once the next cycle's first ping has
// started (so the last scripted cycle is recorded and nothing after it).
struct CycleCase {
    // Also becomes part of the test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<ScriptedPing> script;
    // Its size decides how long the test runs, since frames go on until this many pings have
    // started. A forgotten entry could end the run before the last scripted cycle is recorded.
    std::vector<ExpectedStart> starts;  // every scripted ping, then the next cycle's primary
    // Oldest first. Only answered cycles are expected here, five at most, so losses leave it as it
    // was: after an answer of 20 and three losses it is still {20}.
    std::vector<float> confirmed;
    // Oldest first, with a lost cycle entered as 0 and the latest three kept. An answer of 20 and
    // two losses give {20, 0, 0}; a third loss pushes the 20 out and gives {0, 0, 0}.
    std::vector<float> measured;
    // Mean of the confirmed queue, or -1 while that queue is empty. For 20, 30, 40, 50 and 60 it
    // is 200 / 5 = 40.
    float ping;
    // Mean of the measured queue, in which losses count as 0: {40, 50, 60} gives 50, and {20, 0,
    // 0} gives 20 / 3, about 6.67.
    float measuredPing;
    // Follows the latest cycle alone. One loss makes it false although the confirmed mean is still
    // 20, and an answer of 0 ms still counts as connected.
    bool connected;
    // Expected to be true while the measured mean is above zero. It therefore outlasts two losses
    // after an answer of 20, falls with the third, and stays false when the answers are 0 ms.
    bool persistent;
};

// Lets gtest name a row in its messages; without this operator it would print the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const CycleCase& c) {
    return out << c.name;
}

class PingCycle : public NetworkManagerFixture, public ::testing::WithParamInterface<CycleCase> {};

// Two rows show the timing. If neither address answers, the primary is let go at 4.25 s, the
// fallback at 8.5 s, and the next primary starts after the pause at 9.5 s. A ping lasting 4.1 s is
// unfinished at 4.0 s, which is not yet more than four seconds; at 4.25 s it is found done, so its
// answer counts and the next cycle starts at 5.25 s.
TEST_P(PingCycle, RecordsQueuesAveragesAndFlags) {
    const CycleCase& c = GetParam();
    auto pinger = std::make_shared<ScriptedPinger>(c.script);
    const NetworkManager& manager = StartManager(pinger);
    RunUntilStarted(*pinger, c.starts.size());

    // Has to end the test on a mismatch, because the loop below indexes `started` with the
    // positions of c.starts.
    ASSERT_EQ(pinger->started.size(), c.starts.size());
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
        SCOPED_TRACE("ping " + std::to_string(i));
        EXPECT_EQ(pinger->started[i].address, c.starts[i].address);
        EXPECT_EQ(pinger->started[i].at, c.starts[i].at) << "game time of the start";
        // This fixture does not set the switch, so the pinger must be given its default, which is
        // off.
        EXPECT_FALSE(pinger->started[i].allowOutsideTargets);
    }
    EXPECT_THAT(Contents(manager.ConfirmedPings()), ElementsAreArray(c.confirmed));
    EXPECT_THAT(Contents(manager.MeasuredPings()), ElementsAreArray(c.measured));
    EXPECT_EQ(manager.Ping(), c.ping);
    // Both getters are held to the same figure, so a change that lets them differ fails here.
    EXPECT_EQ(manager.ConfirmedPing(), c.ping);
    EXPECT_EQ(manager.MeasuredPing(), c.measuredPing);
    EXPECT_EQ(manager.IsNetworkConnected(), c.connected);
    EXPECT_EQ(manager.IsNetworkPersistent(), c.persistent);
}

// Times: a ping answered at once is recorded at its start; the pause then ends at the first
// update-phase check one second later. A ping that never answers is tested at each end of
// frame and let go at the first one more than 4 s after its start (4.25 s at this step).
INSTANTIATE_TEST_SUITE_P(
    Rows, PingCycle,
    ::testing::Values(CycleCase{"PrimaryAnswers",
                                std::vector<ScriptedPing>(5, AnswersAtOnce(30)),
                                {{kPrimary, 0},
                                 {kPrimary, 1},
                                 {kPrimary, 2},
                                 {kPrimary, 3},
                                 {kPrimary, 4},
                                 {kPrimary, 5}},
                                {30, 30, 30, 30, 30},
                                {30, 30, 30},
                                30,
                                30,
                                true,
                                true},
                      CycleCase{"AveragesCoverOnlyTheLatestCycles",
                                {AnswersAtOnce(10), AnswersAtOnce(20), AnswersAtOnce(30),
                                 AnswersAtOnce(40), AnswersAtOnce(50), AnswersAtOnce(60)},
                                {{kPrimary, 0},
                                 {kPrimary, 1},
                                 {kPrimary, 2},
                                 {kPrimary, 3},
                                 {kPrimary, 4},
                                 {kPrimary, 5},
                                 {kPrimary, 6}},
                                {20, 30, 40, 50, 60},
                                {40, 50, 60},
                                40,
                                50,
                                true,
                                true},
                      CycleCase{"PrimaryTimesOutJustOverFourSecondsAndFallbackAnswers",
                                {kNeverAnswers, AnswersAtOnce(50)},
                                {{kPrimary, 0}, {kFallback, 4.25f}, {kPrimary, 5.25f}},
                                {50},
                                {50},
                                50,
                                50,
                                true,
                                true},
                      CycleCase{"PrimaryFailsAndFallbackAnswers",
                                {kFailsAtOnce, AnswersAtOnce(50)},
                                {{kPrimary, 0}, {kFallback, 0}, {kPrimary, 1}},
                                {50},
                                {50},
                                50,
                                50,
                                true,
                                true},
                      CycleCase{"BothFail",
                                {kFailsAtOnce, kFailsAtOnce},
                                {{kPrimary, 0}, {kFallback, 0}, {kPrimary, 1}},
                                {},
                                {0},
                                -1,
                                0,
                                false,
                                false},
                      CycleCase{"NeitherEverAnswersSoTheCycleTakesJustOverEightSeconds",
                                {kNeverAnswers, kNeverAnswers},
                                {{kPrimary, 0}, {kFallback, 4.25f}, {kPrimary, 9.5f}},
                                {},
                                {0},
                                -1,
                                0,
                                false,
                                false},
                      CycleCase{"FinishingAtExactlyFourSecondsIsStillWaitedFor",
                                {ScriptedPing{4.0f, 4000}},
                                {{kPrimary, 0}, {kPrimary, 5}},
                                {4000},
                                {4000},
                                4000,
                                4000,
                                true,
                                true},
                      CycleCase{"StillRunningAtExactlyFourSecondsIsTestedOnceMore",
                                {ScriptedPing{4.1f, 4100}},
                                {{kPrimary, 0}, {kPrimary, 5.25f}},
                                {4100},
                                {4100},
                                4100,
                                4100,
                                true,
                                true},
                      CycleCase{"ZeroMillisecondsIsAnsweredButNotPersistent",
                                std::vector<ScriptedPing>(3, AnswersAtOnce(0)),
                                {{kPrimary, 0}, {kPrimary, 1}, {kPrimary, 2}, {kPrimary, 3}},
                                {0, 0, 0},
                                {0, 0, 0},
                                0,
                                0,
                                true,
                                false},
                      CycleCase{"AnsweredThenTwoLossesStaysPersistent",
                                {AnswersAtOnce(20), kFailsAtOnce, kFailsAtOnce, kFailsAtOnce,
                                 kFailsAtOnce},
                                {{kPrimary, 0},
                                 {kPrimary, 1},
                                 {kFallback, 1},
                                 {kPrimary, 2},
                                 {kFallback, 2},
                                 {kPrimary, 3}},
                                {20},
                                {20, 0, 0},
                                20,
                                20.0f / 3.0f,
                                false,
                                true},
                      CycleCase{"AnsweredThenThreeLossesKeepsTheConfirmedMean",
                                {AnswersAtOnce(20), kFailsAtOnce, kFailsAtOnce, kFailsAtOnce,
                                 kFailsAtOnce, kFailsAtOnce, kFailsAtOnce},
                                {{kPrimary, 0},
                                 {kPrimary, 1},
                                 {kFallback, 1},
                                 {kPrimary, 2},
                                 {kFallback, 2},
                                 {kPrimary, 3},
                                 {kFallback, 3},
                                 {kPrimary, 4}},
                                {20},
                                {0, 0, 0},
                                20,
                                0,
                                false,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

class NetworkManagerLoop : public NetworkManagerFixture {};

// Four frames are one second, well inside the four-second wait, so the first cycle is still open.
// The means read -1 here, which differs from the measured mean of 0 that a finished but lost cycle
// gives.
TEST_F(NetworkManagerLoop, BeforeTheFirstCycleEndsNothingIsKnown) {
    auto pinger = std::make_shared<ScriptedPinger>(std::vector{kNeverAnswers});
    const NetworkManager& manager = StartManager(pinger);
    Frames(4, kStep);
    EXPECT_FALSE(manager.IsNetworkConnected());
    EXPECT_FALSE(manager.IsNetworkPersistent());
    EXPECT_EQ(manager.Ping(), -1.0f);
    EXPECT_EQ(manager.MeasuredPing(), -1.0f);
    EXPECT_EQ(manager.ConfirmedPings().Capacity(), 5);
    EXPECT_EQ(manager.MeasuredPings().Capacity(), 3);
    ASSERT_EQ(pinger->started.size(), 1u) << "started by Initialize, at once";
    EXPECT_EQ(pinger->started[0].at, 0.0f);
}

// At time scale 0 a hundred frames pass without moving the game clock, so the ping is neither
// given up on nor recorded. Once the scale is 1 again the wait starts from nothing used: the
// fallback comes at 4.25 s of game time, although 25 s of real time went by before.
TEST_F(NetworkManagerLoop, StandingGameTimeNeverGivesUpOnAPing) {
    auto pinger = std::make_shared<ScriptedPinger>(std::vector{kNeverAnswers});
    const NetworkManager& manager = StartManager(pinger);
    engine::Time::SetTimeScale(0.0f);
    Frames(100, kStep);  // 25 s of real time
    EXPECT_EQ(pinger->started.size(), 1u);
    EXPECT_EQ(manager.MeasuredPings().Count(), 0);
    engine::Time::SetTimeScale(1.0f);
    RunUntilStarted(*pinger, 2);
    ASSERT_EQ(pinger->started.size(), 2u);
    EXPECT_EQ(pinger->started[1].address, kFallback);
    EXPECT_EQ(pinger->started[1].at, 4.25f) << "only game time counts towards the time-out";
}

// Both pings of the first cycle fail at once, so two have started before any frame has run. The 40
// frames are ten seconds; a loop still alive would start its next cycle after one, and the script
// has failures left to keep it going.
TEST_F(NetworkManagerLoop, DestroyingTheManagerEndsTheLoop) {
    auto pinger = std::make_shared<ScriptedPinger>(std::vector<ScriptedPing>(10, kFailsAtOnce));
    StartManager(pinger);
    ASSERT_EQ(pinger->started.size(), 2u);
    engine::Destroy(managerObject_);
    Frames(40, kStep);
    EXPECT_EQ(pinger->started.size(), 2u) << "no cycle after the manager is gone";
}

TEST_F(NetworkManagerLoop, WithoutAPingerEveryPingFailsAndOneLineSaysSo) {
    // Has to exist before the manager starts, since the first ping already fails during
    // initialisation and may write the line then.
    engine::LogCapture log;
    const NetworkManager& manager = StartManager(nullptr);
    Frames(12, kStep);  // three cycles
    // Three recorded cycles mean at least six failed pings, two in each, so a count of 1 shows
    // that the line is not repeated for every ping.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("no pinger"));
    EXPECT_THAT(Contents(manager.MeasuredPings()), ElementsAreArray({0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(manager.IsNetworkConnected());
}

// The shipped template, created by the context's start-up from a one-entry manager list.
class NetworkManagerStartUp : public NetworkManagerFixture {
  protected:
    // Done in the constructor so that the component type is registered before a test boots the
    // context, which creates the manager from its template.
    NetworkManagerStartUp() { OrvFramework::Fw::RegisterNetworkComponents(); }

    // A test must set its pinger in the hub before calling this, because the start-up initialises
    // the manager and so sends the first ping.
    Context& StartContext() {
        WriteSettings({CopyShippedManager("NetworkManager")});
        return Boot();
    }
};

// The scripted ping is answered at once, so the figures are in the report without the test running
// a frame. With one answer of 12 both means are 12, and the fallback is not asked.
TEST_F(NetworkManagerStartUp, ShipsLoopbackTargetsAndReportsItsFigures) {
    EXPECT_EQ(OrvFramework::Fw::NetworkReport()["Ping"], nullptr) << "no manager registered yet";
    auto pinger = std::make_shared<ScriptedPinger>(std::vector{AnswersAtOnce(12)});
    services::ServiceHub::SetPinger(pinger);
    Context& context = StartContext();
    const NetworkManager* manager = context.GetManager<NetworkManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->PrimaryPingAddress(), "127.0.0.1");
    EXPECT_EQ(manager->SecondaryPingAddress(), "::1");
    EXPECT_FALSE(manager->AllowOutsideTargets());
    ASSERT_EQ(pinger->started.size(), 1u) << "the loop starts in Initialize";
    EXPECT_EQ(pinger->started[0].address, "127.0.0.1");

    const engine::Json report = OrvFramework::Fw::NetworkReport();
    EXPECT_EQ(report, (engine::Json{{"IsNetworkConnected", true},
                                    {"IsNetworkPersistent", true},
                                    {"Ping", 12.0f},
                                    {"MeasuredPing", 12.0f}}));
}

// A player's own manager template naming two outside targets (documentation addresses, which
// no test ever pings), created by the start-up as the shipped one is.
class PlayerChosenTargets : public NetworkManagerStartUp {
  protected:
    static constexpr const char* kOutsidePrimary = "192.0.2.53";
    static constexpr const char* kOutsideFallback = "2001:db8::53";

    // Writes the template and the manager list before booting, since the start-up reads both. The
    // flag goes into the template unchanged, so one helper serves the allowed and the refused
    // case.
    Context& StartContextWith(bool allowOutsideTargets) {
        WriteManagerTemplate("0c5e7a0d2b0f4d6e8a1c3b5d7f9e1a2c", "NetworkManager",
                             {{"type", "NetworkManager"},
                              {"PrimaryPingAddress", kOutsidePrimary},
                              {"SecondaryPingAddress", kOutsideFallback},
                              {"allowOutsideTargets", allowOutsideTargets}});
        // Must be the same id the template was written under, or the list would not lead to it.
        WriteSettings({"0c5e7a0d2b0f4d6e8a1c3b5d7f9e1a2c"});
        return Boot();
    }
};

// The two scripted failures use up the first cycle, and the third start shows that the next one
// begins with the primary again. That third ping finds the script empty and stays unanswered.
TEST_F(PlayerChosenTargets, ExactlyTheConfiguredTargetsAreAskedPrimaryFirst) {
    auto pinger = std::make_shared<ScriptedPinger>(std::vector{kFailsAtOnce, kFailsAtOnce});
    services::ServiceHub::SetPinger(pinger);
    StartContextWith(true);
    RunUntilStarted(*pinger, 3);

    ASSERT_EQ(pinger->started.size(), 3u);
    const char* expected[] = {kOutsidePrimary, kOutsideFallback, kOutsidePrimary};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("ping " + std::to_string(i));
        EXPECT_EQ(pinger->started[i].address, expected[i]);
        EXPECT_TRUE(pinger->started[i].allowOutsideTargets) << "the template's switch is passed";
    }
}

// The stand-in pinger with an exchange that sends nothing and records what it was given: the
// switch alone decides whether an outside target gets that far.
class OutsideTargetPingThreads : public PlayerChosenTargets,
                                 public ::testing::WithParamInterface<bool> {
  protected:
    std::shared_ptr<services::IcmpPinger> RecordingPinger() {
        services::IcmpPinger::Options options;
        // The exchange runs on the pinger's threads, so it captures a shared pointer to the record
        // and not the fixture. The record then lives as long as the exchange that writes to it.
        options.exchange = [record = asked_](const services::IcmpTarget& target,
                                             std::chrono::milliseconds,
                                             const services::IcmpPinger::StopFlag&) {
            record->Add(target);
            // The primary goes unanswered, so the fallback is asked as well.
            return services::EchoResult{target.family == AF_INET6 ? 7 : -1, 0};
        };
        return std::make_shared<services::IcmpPinger>(std::move(options));
    }

    // Filled by the pinger's threads and read by the test's thread, so both methods take the mutex
    // before they touch the list.
    struct AskedTargets {
        void Add(const services::IcmpTarget& target) {
            // Large enough for the longest IPv6 text and therefore for IPv4 as well. It starts
            // zeroed, so a failed conversion would leave an empty string and not stray bytes.
            char text[INET6_ADDRSTRLEN] = {};
            const void* address =
                target.family == AF_INET6
                    ? static_cast<const void*>(
                          &reinterpret_cast<const sockaddr_in6*>(&target.address)->sin6_addr)
                    : static_cast<const void*>(
                          &reinterpret_cast<const sockaddr_in*>(&target.address)->sin_addr);
            ::inet_ntop(target.family, address, text, sizeof text);
            const std::lock_guard<std::mutex> lock(mutex);
            texts.emplace_back(text);
        }
        // Returns a copy made under the lock, so the caller can compare it while a thread adds
        // further entries.
        std::vector<std::string> Texts() {
            const std::lock_guard<std::mutex> lock(mutex);
            return texts;
        }
        std::mutex mutex;
        std::vector<std::string> texts;
    };

    std::shared_ptr<AskedTargets> asked_ = std::make_shared<AskedTargets>();
};

// With the switch on, the IPv4 primary gets -1 and the IPv6 fallback 7 ms, so the cycle is
// recorded as 7. With it off, neither target reaches the exchange and the cycle is recorded as
// lost, with one error line for each target in the order they were asked.
TEST_P(OutsideTargetPingThreads, RefusesOutsideTargetsUnlessTheTemplateAllowsThem) {
    const bool allowed = GetParam();
    engine::LogCapture log;
    const auto pinger = RecordingPinger();
    services::ServiceHub::SetPinger(pinger);
    const NetworkManager* manager = StartContextWith(allowed).GetManager<NetworkManager>();
    ASSERT_NE(manager, nullptr);
    // Each frame begins only once the pings in flight have answered, so no ping is given up on.
    for (int frame = 0; frame < 10 && manager->MeasuredPings().Count() == 0; ++frame) {
        WaitUntilNoneRuns(*pinger);
        Frame(kStep);
    }

    // The loop above stops at the first recorded cycle or after ten frames, so this also catches a
    // cycle that did not finish in time.
    ASSERT_EQ(manager->MeasuredPings().Count(), 1);
    if (allowed) {
        EXPECT_THAT(asked_->Texts(), ElementsAreArray({kOutsidePrimary, kOutsideFallback}));
        EXPECT_THAT(Contents(manager->ConfirmedPings()), ElementsAreArray({7.0f}));
        EXPECT_TRUE(manager->IsNetworkConnected());
        EXPECT_EQ(log.ErrorCount(), 0);
    } else {
        EXPECT_THAT(asked_->Texts(), ::testing::IsEmpty()) << "refused before any exchange";
        EXPECT_FALSE(manager->IsNetworkConnected());
        ASSERT_EQ(log.ErrorCount(), 2) << "one line per refused target";
        EXPECT_THAT(log.Errors()[0].text, ::testing::HasSubstr(kOutsidePrimary));
        EXPECT_THAT(log.Errors()[1].text, ::testing::HasSubstr(kOutsideFallback));
    }
}

// Bool() runs the test once with the switch off and once with it on; the names tell the two runs
// apart in the output.
INSTANTIATE_TEST_SUITE_P(Switch, OutsideTargetPingThreads, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Allowed" : "NotAllowed"; });

// An abandoned ping's thread still runs when its manager goes; it writes into the result it
// shares with the pinger, never into the manager. Run under ASan and TSan.
class PingThreadsOfTheManager : public NetworkManagerFixture {
  protected:
    // The gate opens before the pinger goes: its destruction waits for the threads.
    ~PingThreadsOfTheManager() override {
        // Needed even though the test opens the gate itself: a failed ASSERT leaves the test
        // early, and the threads would then still be waiting.
        OpenGate();
        services::ServiceHub::SetPinger(nullptr);
    }

    // Each exchange holds until the gate opens, then answers in 7 ms.
    std::shared_ptr<services::IcmpPinger> GatedPinger() {
        services::IcmpPinger::Options options;
        // The captures are copies of the shared future and the shared counter, with no pointer to
        // the fixture, so a thread that is still in the exchange does not depend on the fixture's
        // members.
        options.exchange = [gate = gate_, exchanges = exchanges_](
                               const services::IcmpTarget&, std::chrono::milliseconds,
                               const services::IcmpPinger::StopFlag&) {
            // Counted on entry, before the wait, so pings held at the gate are included.
            exchanges->fetch_add(1);
            gate.wait();
            return services::EchoResult{7, 0};
        };
        return std::make_shared<services::IcmpPinger>(std::move(options));
    }

    void OpenGate() {
        // Both the test and the destructor call this, and a second set_value on the same promise
        // would throw std::future_error.
        if (!opened_) {
            opened_ = true;
            opener_.set_value();
        }
    }

    // Must be declared before gate_, whose initialiser takes its future from this promise; members
    // are initialised in the order of declaration.
    std::promise<void> opener_;
    std::shared_future<void> gate_ = opener_.get_future().share();
    bool opened_ = false;
    std::shared_ptr<std::atomic<int>> exchanges_ = std::make_shared<std::atomic<int>>(0);
};

// The 17th frame is the first one more than four seconds after the start. The primary is dropped
// there while its thread still waits at the gate, and the fallback's thread joins it, which makes
// two running and no cycle recorded.
TEST_F(PingThreadsOfTheManager, AnAbandonedPingFinishesAfterItsManagerIsDestroyed) {
    const auto pinger = GatedPinger();
    const NetworkManager& manager = StartManager(pinger);
    Frames(17, kStep);  // 4.25 s: the primary is given up on and the fallback starts
    EXPECT_EQ(pinger->RunningCount(), 2u);
    EXPECT_EQ(manager.MeasuredPings().Count(), 0);

    engine::Destroy(managerObject_);
    Frame(kStep);  // the manager's memory goes at the end of this frame
    // Opened only after the manager's memory has gone, so that both threads finish with no manager
    // left. A write into it would then touch freed memory, which ASan reports. The `manager`
    // reference must not be used from here on.
    OpenGate();
    WaitUntilNoneRuns(*pinger);
    EXPECT_EQ(pinger->RunningCount(), 0u) << "each ping's thread ends by itself";
    EXPECT_EQ(exchanges_->load(), 2);
    // Two seconds of further frames, longer than the pause between cycles, give a loop that had
    // survived its manager the chance to run and be caught.
    Frames(8, kStep);
    services::ServiceHub::SetPinger(nullptr);  // joins the finished threads
}

}  // namespace
