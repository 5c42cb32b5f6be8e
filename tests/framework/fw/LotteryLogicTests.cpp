/*
 * Checks how a ratio picks an index from a list of weights, with a table of single picks for
 * borders and odd input and a sweep over evenly spread ratios. For a ratio from 0 up to but not
 * including 1, the expected index is the first whose running sum of weights exceeds ratio times
 * total. Other ratios, and lists whose total is 0, give -1.
 */
#include "framework/fw/LotteryLogic.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using OrvFramework::Fw::LotteryLogic;

struct Pick {
    const char* name;
    std::vector<int> weights;
    float ratio;
    int index;
};

class LotteryPicks : public ::testing::TestWithParam<Pick> {};

TEST_P(LotteryPicks, GiveTheIndexWhoseShareHoldsTheRatio) {
    const Pick& c = GetParam();
    EXPECT_EQ(LotteryLogic::PickIndex(c.weights, c.ratio), c.index);
}

// Two weights of this size add up to more than an int holds, so the total needs a wider type.
constexpr int kLargest = std::numeric_limits<int>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

// In the first row the threshold is 0.5 * 6 = 3 and the running sums are 1, 3 and 6. The sum 3
// does not exceed 3, so index 2 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, LotteryPicks,
    ::testing::Values(
        Pick{"ThresholdThreeInSumsOneThreeSix", {1, 2, 3}, 0.5f, 2},
        Pick{"ZeroWeightInTheMiddle", {2, 0, 1}, 0.66f, 0}, Pick{"RatioOfOne", {1, 1}, 1.0f, -1},
        Pick{"RatioAboveOne", {1, 1}, 1.5f, -1}, Pick{"EmptyList", {}, 0.5f, -1},
        Pick{"TotalOfZero", {0, 0, 0}, 0.3f, -1}, Pick{"RatioZeroIsTheFirstShare", {1, 1}, 0.0f, 0},
        Pick{"BorderBelongsToTheLaterIndex", {1, 1}, 0.5f, 1},
        Pick{"QuarterBorder", {1, 1, 1, 1}, 0.25f, 1},
        Pick{"JustBelowTheBorder", {1, 1}, 0.49999997f, 0},
        Pick{"LeadingZeroWeightIsSkippedAtZero", {0, 1}, 0.0f, 1},
        Pick{"ZeroWeightOnTheBorderIsSkipped", {1, 0, 1}, 0.5f, 2},
        Pick{"NegativeRatio", {1, 1}, -0.25f, -1}, Pick{"NaNRatio", {1, 1}, kNaN, -1},
        Pick{"InfiniteRatio", {1, 1}, kInfinity, -1},
        Pick{"NegativeInfiniteRatio", {1, 1}, -kInfinity, -1},
        // Negative weights count as 0: they own nothing and leave the others' shares whole.
        Pick{"NegativeWeightFirst", {-5, 1}, 0.0f, 1},
        Pick{"NegativeWeightBetween", {2, -1, 1}, 0.9f, 2},
        Pick{"NegativeWeightDoesNotShrinkTheTotal", {1, -5, 1}, 0.75f, 2},
        Pick{"OnlyNegativeWeights", {-3, -1}, 0.5f, -1},
        Pick{"LargeWeightsDoNotOverflow", {kLargest, kLargest}, 0.75f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Ratios evenly spread over [0, 1) land in each index as often as its weight says, and never
// in an index that weighs nothing.
TEST(LotteryShares, AreProportionalToTheWeightsInListOrder) {
    // The total is 4, as -4 counts as 0. Ratios below 0.25 belong to index 1, those from 0.25 to
    // below 0.75 to index 2, and the rest to index 4.
    const std::vector<int> weights = {0, 1, 2, -4, 1, 0};
    std::map<int, int> picks;
    constexpr int kRatios = 1000;
    for (int i = 0; i < kRatios; ++i) {
        ++picks[LotteryLogic::PickIndex(weights, static_cast<float>(i) / kRatios)];
    }
    // Comparing the whole map also rules out a stray -1 or a pick of index 0, 3 or 5, since each
    // would add a key.
    EXPECT_EQ(picks, (std::map<int, int>{{1, 250}, {2, 500}, {4, 250}}));
}

}  // namespace
