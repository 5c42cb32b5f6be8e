/*
 * Checks how RoulettePosition turns elapsed time into a position that climbs from 0 to just under
 * 1 and, with ping-pong on, comes back down. Scripts apply Tick, Stop and Play one call at a time
 * and compare the position after each, plus the direction and the elapsed time where a step gives
 * them. Other tests cover the durations the constructor refuses, the deltas that Tick ignores with
 * an error line, and ticks that span many sweeps. A roulette ignores ticks until it is played, so
 * tests that need movement call Play first.
 */
#include "framework/fw/RoulettePosition.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using OrvFramework::Fw::RoulettePosition;

// Play goes on from where the roulette stands, while PlayFromStart also resets the elapsed time
// and the direction; both map to the one flag of RoulettePosition::Play.
enum class Op { Tick, Stop, Play, PlayFromStart };

// One call and what the roulette shows after it.
struct Step {
    Op op;
    // Read for Tick alone; the other operations put 0 here as filler.
    float delta;
    float position;
    // Left empty, the direction is not compared after this step, and the same holds for elapsed.
    std::optional<bool> reversed = std::nullopt;
    std::optional<float> elapsed = std::nullopt;
};

struct Script {
    const char* name;
    float duration;
    bool pingPong;
    std::vector<Step> steps;
};

void Apply(RoulettePosition& roulette, const Step& step) {
    switch (step.op) {
        case Op::Tick:
            roulette.Tick(step.delta);
            break;
        case Op::Stop:
            roulette.Stop();
            break;
        case Op::Play:
            roulette.Play(false);
            break;
        case Op::PlayFromStart:
            roulette.Play(true);
            break;
    }
}

class RouletteScripts : public ::testing::TestWithParam<Script> {};

TEST_P(RouletteScripts, ShowTheirPositionAfterEachCall) {
    const Script& script = GetParam();
    RoulettePosition roulette(script.duration, script.pingPong);
    EXPECT_EQ(roulette.GetPosition(), 0.0f);
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        // Every step fails on the same source lines, so the zero-based index is what tells which
        // table entry went wrong.
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& step = script.steps[i];
        Apply(roulette, step);
        EXPECT_FLOAT_EQ(roulette.GetPosition(), step.position);
        if (step.reversed.has_value()) {
            EXPECT_EQ(roulette.IsReversed(), *step.reversed);
        }
        if (step.elapsed.has_value()) {
            EXPECT_FLOAT_EQ(roulette.ElapsedTime(), *step.elapsed);
        }
    }
}

// Going forward the position is elapsed / duration, going back it is 0.9999 minus that. With 2 s
// sweeps, a tick of 3 s leaves 1 s in the second sweep, so ping-pong shows 0.9999 - 0.5 = 0.4999.
// Without ping-pong the direction flag still flips at each wrap but the position climbs anew: 1 s
// and then 1.5 s make 2.5 s, which leaves 0.5 s and gives 0.25 with reversed true.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteScripts,
    ::testing::Values(
        Script{"PingPongBySeconds",
               2.0f,
               true,
               {{Op::Play, 0, 0},
                {Op::Tick, 1, 0.5f, false},
                {Op::Tick, 1, 0.9999f, true},
                {Op::Tick, 1, 0.4999f, true},
                {Op::Tick, 1, 0.0f, false}}},
        Script{"OneTickOfTwoSweepsEndsForwardAtTheStart",
               2.0f,
               true,
               {{Op::Play, 0, 0}, {Op::Tick, 4, 0.0f, false, 0.0f}}},
        Script{"WithoutPingPongTwoWrapsKeepTheTimeIntoTheSweep",
               2.0f,
               false,
               {{Op::Play, 0, 0}, {Op::Tick, 1.5f, 0.75f}, {Op::Tick, 4, 0.75f, false, 1.5f}}},
        Script{"WithoutPingPongEverySweepClimbsAgain",
               2.0f,
               false,
               {{Op::Play, 0, 0}, {Op::Tick, 1, 0.5f}, {Op::Tick, 1.5f, 0.25f, true}}},
        Script{"UnplayedIgnoresTicks",
               2.0f,
               true,
               {{Op::Tick, 1, 0}, {Op::Tick, 3, 0}, {Op::Stop, 0, 0}, {Op::Tick, 1, 0}}},
        Script{"StopKeepsThePositionAndPlayGoesOnFromIt",
               2.0f,
               true,
               {{Op::Play, 0, 0},
                {Op::Tick, 3, 0.4999f, true},
                {Op::Stop, 0, 0.4999f},
                {Op::Tick, 1, 0.4999f},
                {Op::Tick, 5, 0.4999f, true, 1.0f},
                {Op::Play, 0, 0.4999f},
                {Op::Tick, 0.5f, 0.2499f, true}}},
        Script{"PlayFromStartGoesBackToAForwardStart",
               2.0f,
               true,
               {{Op::Play, 0, 0},
                {Op::Tick, 2.5f, 0.7499f, true},
                {Op::PlayFromStart, 0, 0.0f, false, 0.0f},
                {Op::Tick, 1, 0.5f, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouletteDuration, OnlyAFiniteDurationAbove0IsTaken) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float refused : {0.0f, -0.0f, -2.0f, nan, infinity, -infinity}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(RoulettePosition(refused, true), std::invalid_argument);
    }
    // The smallest positive float must pass too, so the limit is 0 itself and not some small
    // tolerance above it.
    for (const float taken : {std::numeric_limits<float>::denorm_min(), 0.001f, 2.0f,
                              std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(taken);
        EXPECT_NO_THROW(RoulettePosition(taken, true));
    }
}

TEST(RouletteTick, ADeltaThatIsNotAFiniteStepForwardIsIgnoredWithOneErrorLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float delta : {nan, infinity, -infinity, -0.5f}) {
        SCOPED_TRACE(delta);
        RoulettePosition roulette(2.0f, true);
        roulette.Play(false);
        // Ends 0.5 s into the backward sweep, at 0.9999 - 0.25 = 0.7499. Neither the time nor the
        // direction is at its start value, so a reset caused by the bad delta would show.
        roulette.Tick(2.5f);
        engine::LogCapture log;
        roulette.Tick(delta);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("RoulettePosition.Tick")) << "the line says where";
        EXPECT_FLOAT_EQ(roulette.ElapsedTime(), 0.5f);
        EXPECT_TRUE(roulette.IsReversed());
        EXPECT_FLOAT_EQ(roulette.GetPosition(), 0.7499f);
        // A good tick afterwards must move on from the kept 0.5 s to 1 s, which shows that the bad
        // delta did not stop the roulette, and it must add no error line.
        roulette.Tick(0.5f);
        EXPECT_FLOAT_EQ(roulette.GetPosition(), 0.4999f) << "still playing";
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

// A tick of many sweeps: from the bound on the wrap is done in one step, and it must give what
// the sweep-by-sweep wrap gives.
struct LongTick {
    const char* name;
    float duration;
    float delta;
    float elapsed;
    bool reversed;
};

class RouletteLongTicks : public ::testing::TestWithParam<LongTick> {};

// An odd number of whole sweeps ends backward and an even number forward; the remainder is the
// time into the last sweep.
TEST_P(RouletteLongTicks, FlipByTheParityOfTheWholeSweeps) {
    const LongTick& c = GetParam();
    RoulettePosition roulette(c.duration, true);
    roulette.Play(false);
    roulette.Tick(c.delta);
    EXPECT_FLOAT_EQ(roulette.ElapsedTime(), c.elapsed);
    EXPECT_EQ(roulette.IsReversed(), c.reversed);
}

// The cases lie on both sides of this bound, so the two ways of wrapping are held to the same
// results. The expected directions need it to be even: at exactly kBound sweeps the roulette faces
// forward.
constexpr float kBound = RoulettePosition::kLoopedSweeps;

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteLongTicks,
    ::testing::Values(LongTick{"JustBelowTheBound", 2.0f, 2.0f * kBound - 1.0f, 1.0f, true},
                      LongTick{"AtTheBound", 2.0f, 2.0f * kBound, 0.0f, false},
                      LongTick{"PastTheBoundOdd", 2.0f, 2.0f * (kBound + 1) + 0.5f, 0.5f, true},
                      LongTick{"PastTheBoundEven", 2.0f, 2.0f * (kBound + 2) + 0.5f, 0.5f, false},
                      // 1e9 s is 333333333 sweeps of 3 s, and 1 s over.
                      LongTick{"AThousandMillionSeconds", 3.0f, 1e9f, 1.0f, true},
                      // The largest float is an even number of quarter seconds.
                      LongTick{"TheLargestFloat", 0.25f, std::numeric_limits<float>::max(), 0.0f,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouletteTick, NoFiniteDeltaSpinsAndTheTimeStaysInsideOneSweep) {
    // Sweeps too short to be taken off such a sum one at a time: the loop would never end.
    for (const float duration : {1e-3f, 1e-30f, std::numeric_limits<float>::denorm_min(), 7.0f,
                                 std::numeric_limits<float>::max()}) {
        // The second tick starts from what the first one left. With the largest duration and a
        // delta of 3e38 the first leaves 3e38, and the sum of 6e38 is more than a float can hold,
        // yet the time must still come out below the duration.
        for (const float delta : {1e6f, 3e38f, std::numeric_limits<float>::max()}) {
            SCOPED_TRACE(::testing::Message() << "duration " << duration << ", delta " << delta);
            RoulettePosition roulette(duration, true);
            roulette.Play(false);
            roulette.Tick(delta);
            roulette.Tick(delta);
            EXPECT_GE(roulette.ElapsedTime(), 0.0f);
            // Strictly below, because a full duration already belongs to the next sweep. For the
            // smallest positive duration this leaves 0 as the one possible time.
            EXPECT_LT(roulette.ElapsedTime(), duration);
            EXPECT_GE(roulette.GetPosition(), 0.0f);
            EXPECT_LE(roulette.GetPosition(), 0.9999f);
        }
    }
}

}  // namespace
