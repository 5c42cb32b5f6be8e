/*
 * Drives Sample with a hand-cranked game clock and checks which values come out and in which
 * frame. Values enter through a subject or a property, wait inside the sampler, and leave on a
 * frame update once a period of scaled time has passed. The time and frame streams are global
 * state, so the fixture resets them before and after each test. Most rules are written as small
 * scripts in a table; the tests after it cover subscription timing, completion, disposal and the
 * loss of the source.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/rx/FrameStreams.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class SampleFixture : public testing::Test {
  protected:
    SampleFixture() {
        Time::Reset();
        FrameStreams::Reset();
    }
    ~SampleFixture() override {
        FrameStreams::Reset();
        Time::Reset();
    }

    // Time moves first, so the update already sees the new frame's time and number.
    static void Frame(float step) {
        Time::Advance(step);
        FrameStreams::FireUpdate();
    }

    // Runs a script of "vN" (send N), "fX" (a frame of X seconds), "sX" (time scale X) and
    // returns the emissions as "frame:value".
    std::string Run(float period, const std::string& script) {
        // The subscription writes into this local string, so a test must not send values or run
        // frames after Run has returned.
        std::string emitted;
        // The returned handle is dropped on purpose: letting it go does not unsubscribe, and the
        // emissions below still arrive.
        source_.Sample(period).Subscribe([&](int v) {
            emitted += (emitted.empty() ? "" : " ") + std::to_string(Time::FrameCount()) + ":" +
                       std::to_string(v);
        });
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            const std::string argument = step.substr(1);
            switch (step[0]) {
                case 'v':
                    source_.OnNext(std::stoi(argument));
                    break;
                case 'f':
                    Frame(std::stof(argument));
                    break;
                case 's':
                    Time::SetTimeScale(std::stof(argument));
                    break;
                default:
                    // This marks the test as failed but does not leave the loop, so the rest of
                    // the script still runs.
                    ADD_FAILURE() << "bad step " << step;
            }
        }
        return emitted;
    }

    Subject<int> source_;
};

struct SampleCase {
    const char* name;
    float period;
    const char* script;
    const char* expected;
    friend void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.script; }
};

class SampleRule : public SampleFixture, public testing::WithParamInterface<SampleCase> {};

// With a period of 0.5, "v1 v2 f.25 v3 f.25 f.25 f.25" reaches its first tick in frame 2 and sends
// 3, the newest value; the tick in frame 4 has nothing new, so the result is "2:3". Frames at time
// scale 0 still raise the frame number, though they add no time.
TEST_P(SampleRule, EmitsTheLatestValueAtMostOncePerPeriodOfGameTime) {
    EXPECT_EQ(Run(GetParam().period, GetParam().script), GetParam().expected);
}

// Steps are powers of two so that the sums are exact in single precision.
const SampleCase kSampleCases[] = {
    {"OnlyTheLatestOfAnIntervalIsSent", 0.5f, "v1 v2 f.25 v3 f.25 f.25 f.25", "2:3"},
    {"ATickWithNothingNewSendsNothing", 0.5f, "v1 f.25 f.25 f.25 f.25 f.25 f.25", "2:1"},
    {"EachIntervalSendsItsOwnLatest", 0.25f, "v1 f.25 v2 f.25 f.25 v3 v4 f.25", "1:1 2:2 4:4"},
    {"TimeScaleZeroIsSilentAndStopsTheClock", 0.5f, "s0 v1 f.25 f.25 f.25 s1 f.25 f.25", "5:1"},
    {"ALongFrameMakesOneTickOnly", 0.0625f, "v1 f.25 v2 v3 f.25 f.25", "1:1 2:3"},
    // With the phase kept, ticks fall at 0.25, 0.5 and 0.75 s (frames 2, 3 and 4); restarting
    // the clock at each tick would skip frame 3.
    {"TheClockKeepsItsPhase", 0.25f, "v1 f.1875 v2 f.1875 v3 f.1875 v4 f.1875", "2:2 3:3 4:4"},
    // Ticks go on through a silence, so a value after it still waits for the next tick instead
    // of going out in a burst.
    {"AValueAfterASilenceWaitsForTheNextTick", 0.5f, "f.25 f.25 f.25 f.25 v1 f.25 v2 f.25 v3 f.25",
     "6:2"},
    {"ZeroPeriodSendsAtEveryFrameWithNewValues", 0.0f, "v1 f.25 f.25 v2 f.25", "1:1 3:2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SampleRule, testing::ValuesIn(kSampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SampleFixture, CountsFromTheFrameAfterTheSubscription) {
    Time::Advance(0.25f);  // frame 1 has begun: the subscription happens during it
    std::vector<int> received;
    source_.Sample(0.25f).Subscribe([&](int v) { received.push_back(v); });
    source_.OnNext(1);
    // The update of the frame in which the subscription was made adds nothing to the sampler's
    // clock, even though that frame's step equals a whole period.
    FrameStreams::FireUpdate();
    EXPECT_TRUE(received.empty());
    Frame(0.25f);
    EXPECT_EQ(received, std::vector<int>{1});
}

TEST_F(SampleFixture, APropertysCurrentValueGoesOutAtTheFirstTick) {
    ReactiveProperty<int> property(4);
    std::vector<int> received;
    // The property sends 4 during Subscribe, but the sampler holds it like any other value until
    // its first tick.
    property.Sample(0.25f).Subscribe([&](int v) { received.push_back(v); });
    EXPECT_TRUE(received.empty());
    Frame(0.25f);
    EXPECT_EQ(received, std::vector<int>{4});
}

TEST_F(SampleFixture, CompletionIsPassedOnAtOnceAndDropsTheWaitingValue) {
    std::vector<std::string> log;
    source_.Sample(0.5f).Subscribe([&](int v) { log.push_back(std::to_string(v)); },
                                   [&] { log.emplace_back("done"); });
    source_.OnNext(1);
    Frame(0.25f);
    // Half a period has passed, so 1 is still waiting; completion discards it and also releases
    // the frame subscription.
    source_.OnCompleted();
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(FrameStreams::HasObservers());
}

TEST_F(SampleFixture, DisposingStopsTheFrameClockAndUnsubscribesTheSource) {
    const Subscription sampled = source_.Sample(0.5f).Subscribe([](int) {});
    EXPECT_TRUE(FrameStreams::HasObservers());
    sampled.Dispose();
    EXPECT_FALSE(FrameStreams::HasObservers());
    EXPECT_FALSE(source_.HasObservers());
}

TEST_F(SampleFixture, StopsByItselfWhenTheSourceIsDestroyed) {
    // The optional lets the test destroy the subject in the middle, while the value 1 is still
    // waiting in the sampler.
    std::optional<Subject<int>> shortLived(std::in_place);
    int received = 0;
    shortLived->Sample(0.25f).Subscribe([&](int) { ++received; });
    shortLived->OnNext(1);
    shortLived.reset();
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(received, 0);
    EXPECT_FALSE(FrameStreams::HasObservers());
}

}  // namespace
}  // namespace engine
