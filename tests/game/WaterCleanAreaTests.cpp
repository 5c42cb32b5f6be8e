/*
 * Checks how a cleaning area drives the rate of its water over time and reports the end through an
 * event. The fixture spawns the area, records each event together with the rate at that moment,
 * and then steps frames of chosen lengths. The water is a separate component that passes the rate
 * on to two materials, so the tests read the component and the materials. Fields have to be set
 * before the first frame, because the area applies "from" to the water when it starts.
 */
#include "game/WaterCleanArea.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/render/Material.h"
#include "game/WaterCrossFade.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The cleaning area with its water, from the fixture template (its materials from files).
class WaterCleaning : public playtest::PlayTest {
  protected:
    // The default argument is not a JSON object, so the template's own values stay in force. Given
    // fields are set before a frame has run, in time for the area's start.
    void BuildArea(const engine::Json& fields = {}) {
        SceneObject* object = Spawn(playtest::kCleanArea, {-20.0f, 0.0f, 0.0f});
        area_ = object->GetComponent<WaterCleanArea>();
        fade_ = playtest::FindDescendant(*object, "Water")->GetComponent<WaterCrossFade>();
        if (fields.is_object()) {
            playtest::SetFields(*area_, fields);
        }
        area_->onCleaned()
            .Subscribe(
                [this](std::uint32_t value) {
                    // Keeps the rate at the moment of the event, which shows whether the final
                    // rate was set before the event or after it.
                    events_.push_back({value, fade_->rate()});
                },
                [this] { completed_ = true; })
            .AddTo(*area_);
    }
    float BlendA() const { return fade_->_MaterialA->GetFloat(WaterCrossFade::kBlendPropertyA); }
    float BlendB() const { return fade_->_MaterialB->GetFloat(WaterCrossFade::kBlendPropertyB); }

    struct Event {
        std::uint32_t value;
        float rateAtEvent;
    };
    WaterCleanArea* area_ = nullptr;
    WaterCrossFade* fade_ = nullptr;
    std::vector<Event> events_;
    bool completed_ = false;
};

TEST_F(WaterCleaning, TheAreaSetsTheRateToFromWhenItStarts) {
    BuildArea();  // from 0.25 in the template
    // The water has its own rate of 1 until the area starts in the first frame. Then "from"
    // replaces it, and the second material gets 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fade_->rate(), 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(fade_->rate(), 0.25f);
    EXPECT_FLOAT_EQ(BlendA(), 0.25f);
    EXPECT_FLOAT_EQ(BlendB(), 0.75f);
}

struct TimingCase {
    const char* name;
    float from;
    float to;
    float time;
    // The frame step before Run (read by its first step), then the steps after it.
    float stepBeforeRun;
    std::vector<float> steps;
    // The rate after each of those frames; the event comes in the last.
    std::vector<float> rates;
};

class CleaningTiming : public WaterCleaning, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(CleaningTiming, RisesEachFrameReachesToInTheStepThatReachesTimeAndSendsTheEventThere) {
    const TimingCase& c = GetParam();
    BuildArea({{"from", c.from}, {"to", c.to}, {"time", c.time}});
    // This frame starts the area and also leaves behind the delta that the first step of Run adds.
    // In DeltaReadBeforeTheWait the rates are 0.3125, then + 0.125 = 0.4375, + 0.0625 = 0.5, +
    // 0.25 = 0.75 and + 0.25 = 1, so the last frame's own delta is never added.
    Frame(c.stepBeforeRun);
    area_->Run();
    std::vector<float> rates;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Frame(c.steps[i]);
        rates.push_back(fade_->rate());
        EXPECT_EQ(events_.size(), i + 1 == c.steps.size() ? 1u : 0u) << "frame " << i + 1;
    }
    // The floats are compared exactly. Most steps are therefore binary fractions, and the 0.6 case
    // writes its rates as quotients. There the third step brings the time to 0.75, past 0.6, and
    // the rate ends at 1 and not at 1.25.
    EXPECT_THAT(rates, ElementsAreArray(c.rates));
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].value, 0u);
    EXPECT_EQ(events_[0].rateAtEvent, c.to);  // exactly: set right before the event
    EXPECT_TRUE(completed_);
    EXPECT_FLOAT_EQ(BlendA(), c.to);
    EXPECT_FLOAT_EQ(BlendB(), 1.0f - c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CleaningTiming,
    ::testing::Values(
        TimingCase{
            "Defaults", 0, 1, 1, 0.25f, {0.25f, 0.25f, 0.25f, 0.25f}, {0.25f, 0.5f, 0.75f, 1}},
        TimingCase{
            "Falling", 1, 0, 1, 0.25f, {0.25f, 0.25f, 0.25f, 0.25f}, {0.75f, 0.5f, 0.25f, 0}},
        // Each step adds the delta of the frame it runs in, read before its wait.
        TimingCase{"DeltaReadBeforeTheWait",
                   0,
                   1,
                   1,
                   0.3125f,
                   {0.125f, 0.0625f, 0.25f, 0.25f, 0.125f},
                   {0.3125f, 0.4375f, 0.5f, 0.75f, 1}},
        TimingCase{"TimeNotAMultipleOfTheStep",
                   0,
                   1,
                   0.6f,
                   0.25f,
                   {0.25f, 0.25f, 0.25f},
                   {0.25f / 0.6f, 0.5f / 0.6f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class NoCleaningTime : public WaterCleaning, public ::testing::WithParamInterface<float> {};

TEST_P(NoCleaningTime, SendsTheEventInsideRunAndLeavesTheRateAtFrom) {
    BuildArea({{"from", 0.3}, {"time", GetParam()}});
    Frame();
    // No frame runs before the checks, so the event and the completion must come from inside this
    // call. The field "to" is not applied, and the rate stays at 0.3 afterwards.
    area_->Run();
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_TRUE(completed_);
    Frames(3);
    EXPECT_FLOAT_EQ(fade_->rate(), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Times, NoCleaningTime, ::testing::Values(0.0f, -1.0f));

TEST_F(WaterCleaning, CleansOnceInItsLifeWhateverRunsFollow) {
    BuildArea({{"time", 0.1}});
    Frame();
    area_->Run();
    Frame();
    area_->Run();  // during the cleaning
    Frames(10);
    area_->Run();  // after it
    Frames(10);
    EXPECT_EQ(events_.size(), 1u);

    std::vector<std::uint32_t> late;
    bool lateCompleted = false;
    area_->onCleaned()
        .Subscribe([&](std::uint32_t value) { late.push_back(value); },
                   [&] { lateCompleted = true; })
        .AddTo(*area_);
    // A subscriber that comes after the end is told of the completion at once but gets no value,
    // so code that waits for the value has to subscribe before the cleaning ends.
    EXPECT_THAT(late, IsEmpty());
    EXPECT_TRUE(lateCompleted);
}

TEST_F(WaterCleaning, ACleaningStopsWithItsAreaAndLeavesTheSharedWaterAlone) {
    BuildArea({{"from", 0}, {"time", 1}});
    // The water outlives the area here, as the next stage's water shares its materials.
    fade_->Owner().GetTransform().SetParent(nullptr);
    const std::shared_ptr<engine::Material> shared = fade_->_MaterialA;
    Frame(0.25f);
    area_->Run();
    Frames(2, 0.25f);
    ASSERT_GT(fade_->rate(), 0.0f);

    // The area goes at the end of this frame, and its cleaning with it.
    engine::Destroy(&area_->Owner());
    Frame(0.25f);
    // Read after the frame in which the area goes, because the cleaning may still take a step in
    // it. The ten frames that follow add up to 2.5 s, more than enough to reach 1 if the cleaning
    // went on.
    const float rateAtDestroy = fade_->rate();
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(fade_->rate(), rateAtDestroy);
    EXPECT_FLOAT_EQ(shared->GetFloat(WaterCrossFade::kBlendPropertyA), rateAtDestroy);
    ExpectNoErrors();
}

}  // namespace
