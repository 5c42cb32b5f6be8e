/*
 * Checks the two random sources: the shared Random, with its static functions and one common
 * state, and StandardRandom, whose instances each have their own sequence. The tests cover
 * repeatable seeding, the exact bounds of each range, and uniformity through a chi-square
 * statistic or moments. Except for the clock-seeded test, the draws come from fixed seeds, so a
 * statistical check gives the same result on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/StandardRandom.h"

namespace engine {
namespace {

// Pearson's statistic of observed counts against equal expected counts.
double ChiSquare(const std::vector<int>& counts) {
    // With counts {6, 4} the expected count is 5 and the result is 1/5 + 1/5 = 0.4; equal counts
    // give 0. The list must not be empty or all zero, as both would lead to a division by zero.
    double total = 0;
    for (int c : counts) {
        total += c;
    }
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts) {
        sum += (c - expected) * (c - expected) / expected;
    }
    return sum;
}

// The published reference outputs of the algorithm for the state {1, 2, 3, 4}; replays with a
// fixed seed depend on these staying the same everywhere.
TEST(RandomGenerator, MatchesTheReferenceSequence) {
    // Sets the four state words directly, so the result does not depend on how a seed is expanded
    // into a state.
    detail::Xoshiro128 generator(std::array<std::uint32_t, 4>{1, 2, 3, 4});
    const std::vector<std::uint32_t> expected{11520u,    0u,          5927040u,
                                              70819200u, 2031721883u, 1637235492u};
    std::vector<std::uint32_t> actual;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        actual.push_back(generator.NextUInt());
    }
    EXPECT_EQ(actual, expected);
}

class SharedRandom : public testing::Test {
  protected:
    // The state is common to the whole process. Resetting it before and after each test keeps the
    // results independent of the order in which tests run.
    SharedRandom() { Random::Reset(); }
    ~SharedRandom() override { Random::Reset(); }

    static std::vector<float> Draws(int count) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(Random::Value());
        }
        return values;
    }
};

TEST_F(SharedRandom, ASeedReproducesItsSequenceAndResetReturnsToTheDefault) {
    Random::InitState(42);
    const auto first = Draws(8);
    Random::InitState(42);
    EXPECT_EQ(Draws(8), first);
    Random::InitState(43);
    EXPECT_NE(Draws(8), first);

    // Seeding with kDefaultSeed and calling Reset() must lead to the same sequence.
    Random::InitState(Random::kDefaultSeed);
    const auto byDefault = Draws(8);
    Random::Reset();
    EXPECT_EQ(Draws(8), byDefault);
}

TEST_F(SharedRandom, ValueStaysInTheClosedUnitRangeAndSpansIt) {
    // Both start at the opposite end of the range, so the first draw already replaces them or
    // equals them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // With 20000 uniform draws about 20 fall below 0.001 and about 20 above 0.999, so missing
    // either end would be a real fault of the spread.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// The bounds may be equal or reversed. Near 1e6 neighbouring floats are 0.0625 apart, so the last
// case shows whether rounding can push a result past a bound.
struct FloatRangeCase {
    float min;
    float max;
    friend void PrintTo(const FloatRangeCase& c, std::ostream* os) {
        *os << "[" << c.min << ", " << c.max << "]";
    }
};

class SharedRandomFloatRange : public SharedRandom,
                               public testing::WithParamInterface<FloatRangeCase> {};

TEST_P(SharedRandomFloatRange, StaysWithinTheClosedRange) {
    // Sorted for the check only; Range gets the bounds in their given order, as in {3, -2}.
    const float lo = std::min(GetParam().min, GetParam().max);
    const float hi = std::max(GetParam().min, GetParam().max);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(GetParam().min, GetParam().max);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedRandomFloatRange,
                         testing::Values(FloatRangeCase{0.0f, 1.0f}, FloatRangeCase{0.1f, 0.3f},
                                         FloatRangeCase{-2.0f, 3.0f}, FloatRangeCase{5.0f, 5.0f},
                                         FloatRangeCase{3.0f, -2.0f},
                                         FloatRangeCase{1e6f, 1e6f + 1.0f}));

TEST_F(SharedRandom, IntRangeIsUniformOverItsHalfOpenRange) {
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        // Shifts the values -3 to 2 onto the indices 0 to 5; each is expected about 10000 times.
        ++counts[static_cast<std::size_t>(v + 3)];
    }
    // 5 degrees of freedom: 20.5 is beyond the 99.9th percentile.
    EXPECT_LT(ChiSquare(counts), 20.5);
}

TEST_F(SharedRandom, IntRangeEdges) {
    // A range of one value gives that value. An empty range and a reversed one both give the first
    // argument instead of failing.
    EXPECT_EQ(Random::Range(7, 8), 7);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit an int; computing it as one
        // would overflow.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

// For rotations uniform over the sphere of unit quaternions, each component has mean 0,
// mean square 1/4 and mean fourth power 1/8; a rotation built from uniform angles or from a
// normalised cube point fails the last.
TEST_F(SharedRandom, RotationIsAUnitQuaternionUniformOverAllRotations) {
    constexpr int kSamples = 40000;
    std::array<double, 4> mean{};
    std::array<double, 4> meanSquare{};
    std::array<double, 4> meanFourth{};
    for (int i = 0; i < kSamples; ++i) {
        const glm::quat q = Random::Rotation();
        const std::array<double, 4> c{q.x, q.y, q.z, q.w};
        ASSERT_NEAR(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + c[3] * c[3], 1.0, 1e-5);
        for (std::size_t k = 0; k < 4; ++k) {
            // Dividing each term by the sample count makes the sums come out as means.
            mean[k] += c[k] / kSamples;
            meanSquare[k] += c[k] * c[k] / kSamples;
            meanFourth[k] += c[k] * c[k] * c[k] * c[k] / kSamples;
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        // The standard error of this mean is sqrt(0.25 / 40000) = 0.0025, so the tolerance is six
        // times that.
        EXPECT_NEAR(mean[k], 0.0, 0.015) << "component " << k;
        EXPECT_NEAR(meanSquare[k], 0.25, 0.01) << "component " << k;
        EXPECT_NEAR(meanFourth[k], 0.125, 0.005) << "component " << k;
    }
}

TEST(StandardRandomSeeding, EqualSeedsGiveEqualSequences) {
    StandardRandom a(1234);
    StandardRandom b(1234);
    StandardRandom other(1235);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const int fromA = a.Next(1000);
        EXPECT_EQ(fromA, b.Next(1000));
        EXPECT_EQ(a.NextDouble(), b.NextDouble());
        differs = differs || fromA != other.Next(1000);
        // The result is dropped on purpose: the draw keeps this generator in step with the other
        // two, so a difference comes from the seed and not from the number of draws.
        other.NextDouble();
    }
    EXPECT_TRUE(differs);
}

TEST(StandardRandomSeeding, ClockSeededGeneratorsMadeTogetherDiffer) {
    // Made right after each other, so the two may well see the same clock reading and must differ
    // all the same.
    StandardRandom a;
    StandardRandom b;
    std::vector<int> fromA;
    std::vector<int> fromB;
    for (int i = 0; i < 4; ++i) {
        // Four draws from 2^30 values each make an accidental match of both lists practically
        // impossible.
        fromA.push_back(a.Next(1 << 30));
        fromB.push_back(b.Next(1 << 30));
    }
    EXPECT_NE(fromA, fromB);
}

TEST(StandardRandomBounds, NextIsUniformInItsHalfOpenRange) {
    StandardRandom random(7);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 50000; ++i) {
        const int v = random.Next(5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++counts[static_cast<std::size_t>(v)];
    }
    // 4 degrees of freedom: 18.5 is beyond the 99.9th percentile.
    EXPECT_LT(ChiSquare(counts), 18.5);

    for (int i = 0; i < 1000; ++i) {
        // The lower bound may be negative; the possible values are -2, -1, 0 and 1.
        const int v = random.Next(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(StandardRandomBounds, EmptyRangesGiveTheirLowerBoundAndBadOnesThrow) {
    StandardRandom random(7);
    // The upper bound is excluded, so Next(0) has no value to choose from and gives 0, while
    // Next(1) can only give 0.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_GE(random.Next(INT_MIN, INT_MAX), INT_MIN);
    // Reversed bounds throw here, whereas Random::Range(5, 2) above returns its first argument.
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
}

}  // namespace
}  // namespace engine
