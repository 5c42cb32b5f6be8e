/*
 * Drives the roulette on the clear screen frame by frame and checks the text it shows, the halt on
 * stop and the reward log. Make builds the objects from JSON and keeps pointers to the needle, the
 * text and the controller, which the needle tests then read after each run of frames. A table of
 * expected rates stands beside the controller's own choice. The rate lookup itself is tested
 * without a scene.
 */
#include "framework/templates/clear/SampleClearController.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClearScreenTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/templates/clear/Meter.h"

namespace {

using OrvFramework::Fw::Meter;

// The clear screen: the fixture's meter, a bonus text (id 21) and the controller.
class ClearScreen : public cleartest::ClearScreenTest {
  protected:
    // Build gives the roots in the order of this array, so the indexes 0, 1 and 2 below must
    // follow any reordering here.
    void Make() {
        const auto roots = Build(nlohmann::json::array({
            MeterObject(nlohmann::json::object()),
            {{"id", 20},
             {"name", "BonusText"},
             {"components",
              {{{"type", "RectTransform"}}, {{"type", "Text"}, {"id", 21}, {"text", ""}}}}},
            {{"id", 30},
             {"name", "Screen"},
             {"components",
              {{{"type", "SampleClearController"}, {"_meter", Ref(10)}, {"_bonusText", Ref(21)}}}}},
        }));
        meter_ = roots[0]->GetComponent<Meter>();
        text_ = roots[1]->GetComponent<engine::Text>();
        screen_ = roots[2]->GetComponent<SampleClearController>();
    }

    // The needle's position in ten-thousandths, as the roulette counts it.
    int Step() const { return static_cast<int>(std::lround(meter_->Value() * 10000.0f)); }

    // Null until Make runs; a test that calls Build itself must not use these.
    Meter* meter_ = nullptr;
    engine::Text* text_ = nullptr;
    SampleClearController* screen_ = nullptr;
};

// The seventh of the meter each step of a position lies in, and the rate shown there.
const char* RateShownAt(int step) {
    static const char* const kRates[] = {"1.5", "2", "2.5", "3", "2.5", "2", "1.5"};
    // Integer division picks the seventh: 1428 * 7 = 9996 gives entry 0, 1429 * 7 = 10003 gives
    // entry 1, and 9999 gives entry 6. A step of 10000 would give 7, past the table, so callers
    // check the range first.
    return kRates[step * 7 / 10000];
}

TEST_F(ClearScreen, TheTextFollowsTheNeedleAcrossTheMeterAndBack) {
    Make();
    // 1 ms frames move the needle 5 steps at a time through one sweep up and one down.
    std::set<int> seen;
    // 4000 frames of 5 steps make 20000 steps, 10000 up and 10000 down.
    for (int frame = 0; frame < 4000; ++frame) {
        Frame(0.001f);
        const int step = Step();
        ASSERT_GE(step, 0);
        ASSERT_LE(step, 9999);
        ASSERT_EQ(text_->GetText(), RateShownAt(step)) << "at step " << step;
        seen.insert(step / 1000);
        // Literal rates at the edges of the first and the middle seventh keep the test from
        // resting on RateShownAt alone.
        if (step <= 1428) {
            ASSERT_EQ(text_->GetText(), "1.5");
        } else if (step >= 4286 && step <= 5714) {
            ASSERT_EQ(text_->GetText(), "3");
        }
    }
    // Each entry is a tenth of the meter, 0 to 9, so ten entries mean that no tenth was missed.
    EXPECT_EQ(seen.size(), 10u) << "the needle went all the way";
    EXPECT_LT(Step(), 100) << "and back";
}

TEST_F(ClearScreen, StopFreezesTheNeedleAndTheTextAndWritesTheBonusLine) {
    Make();
    Frames(30, 0.05f);
    const float stoppedAt = meter_->Value();
    const std::string shown = text_->GetText();
    ASSERT_GT(stoppedAt, 0.0f);

    // Captured only from here, because the list of lines is compared whole and in order.
    engine::LogCapture log;
    screen_->StopRoulette();
    // At 5 steps per millisecond the needle stopped near 7500; another 1.5 s of movement would
    // turn it at the top and bring it to about 5000, so a needle still running cannot match by
    // chance.
    Frames(30, 0.05f);
    EXPECT_FLOAT_EQ(meter_->Value(), stoppedAt);
    EXPECT_EQ(text_->GetText(), shown);
    screen_->GetReward();

    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{SampleClearController::kBonusRewardLine,
                                               SampleClearController::kRewardLine}));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ClearScreen, UnwiredPartsAreLeftAlone) {
    Build(nlohmann::json::array(
        {{{"id", 1}, {"name", "Screen"}, {"components", {{{"type", "SampleClearController"}}}}}}));
    engine::LogCapture log;
    Frames(10);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// An empty text stands for an index that must give no rate.
struct RateCase {
    int index;
    std::optional<std::string> text;
};

// A pick of no entry (-1 from the lottery, or past the list) shows nothing new.
TEST(ClearScreenRates, OnlyAnIndexIntoTheRatesGivesAText) {
    const std::vector<float> rates = {1.5f, 2.0f, 3.0f};
    for (const RateCase& c :
         {RateCase{0, "1.5"}, RateCase{1, "2"}, RateCase{2, "3"}, RateCase{-1, std::nullopt},
          RateCase{3, std::nullopt}, RateCase{-7, std::nullopt}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(SampleClearController::RateText(rates, c.index), c.text);
    }
    // Index 0 is valid only when the list has an entry.
    EXPECT_EQ(SampleClearController::RateText({}, 0), std::nullopt);
}

}  // namespace
