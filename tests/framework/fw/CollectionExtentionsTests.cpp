/*
 * Checks the list and dictionary helpers: taking the last element, picking at random, shuffling
 * into a new list and looking up with a fallback. The random helpers are driven by a generator
 * that records the bound of each draw and can replay scripted answers, so the tests can state both
 * how often a helper draws and which elements the draws lead to. Empty and null input are checked
 * for each helper where they differ, and the list helpers are called both by reference and by
 * pointer.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/StandardRandom.h"
#include "framework/fw/CollectionExtentions.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Fw {
namespace {

using engine::StandardRandom;

// Records the bound of every draw, and can answer from a script instead of the generator.
class RecordingRandom : public StandardRandom {
  public:
    // With an empty script the draws come straight from the seeded generator.
    explicit RecordingRandom(int seed = 1, std::vector<int> script = {})
        : StandardRandom(seed), script_(std::move(script)) {}

    using StandardRandom::Next;
    // Records the bound first, so scripted draws are counted too. Scripted answers are used up in
    // order and are not checked against the bound; after the last one the seeded generator takes
    // over.
    int Next(int maxExclusive) override {
        bounds.push_back(maxExclusive);
        if (next_ < script_.size()) {
            return script_[next_++];
        }
        return StandardRandom::Next(maxExclusive);
    }

    std::vector<int> bounds;

  private:
    std::vector<int> script_;
    std::size_t next_ = 0;
};

TEST(CollectionExtentionsPopLast, RemovesAndReturnsTheLastElement) {
    std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(CollectionExtentions::PopLast(list), "b");
    EXPECT_EQ(CollectionExtentions::PopLast(&list), "a");
    EXPECT_TRUE(list.empty());
}

TEST(CollectionExtentionsPopLast, EmptyListGivesTheDefaultAndNullListThrows) {
    std::vector<int> empty;
    // The default is the element type's zero value: 0 for int here, null for the pointers below.
    EXPECT_EQ(CollectionExtentions::PopLast(empty), 0);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string*> pointers;
    EXPECT_EQ(CollectionExtentions::PopLast(pointers), nullptr);

    std::vector<int>* none = nullptr;
    EXPECT_THROW(CollectionExtentions::PopLast(none), NullReferenceError);
}

TEST(CollectionExtentionsPickRandom, NullOrEmptyListGivesTheDefaultWithoutDrawing) {
    RecordingRandom random;
    const std::vector<int> empty;
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(CollectionExtentions::PickRandom(none, &random), 0);
    EXPECT_EQ(CollectionExtentions::PickRandom(empty, &random), 0);
    // A null generator is accepted here because an empty list is answered before a draw is needed.
    EXPECT_EQ(CollectionExtentions::PickRandom(empty, nullptr), 0);
    EXPECT_TRUE(random.bounds.empty());
}

TEST(CollectionExtentionsPickRandom, DrawsOnceWithTheCountAsBoundAndReturnsThatElement) {
    const std::vector<std::string> list{"a", "b", "c"};
    // Both draws have the bound 3; the answer 2 leads to "c" and the answer 0 to "a".
    RecordingRandom random(1, {2, 0});
    EXPECT_EQ(CollectionExtentions::PickRandom(&list, &random), "c");
    EXPECT_EQ(CollectionExtentions::PickRandom(list, random), "a");
    EXPECT_EQ(random.bounds, (std::vector<int>{3, 3}));

    // A single element still costs a draw. The script is used up by now, so the generator answers,
    // and with the bound 1 it can only give 0.
    const std::vector<std::string> one{"only"};
    EXPECT_EQ(CollectionExtentions::PickRandom(one, &random), "only");
    EXPECT_EQ(random.bounds.size(), 3u);
}

TEST(CollectionExtentionsPickRandom, NullGeneratorWithElementsThrows) {
    const std::vector<int> list{1};
    EXPECT_THROW(CollectionExtentions::PickRandom(list, nullptr), NullReferenceError);
}

TEST(CollectionExtentionsPickRandom, GeneratorsSeededAlikePickAlike) {
    // The values are all different, so equal picks mean equal indices.
    const std::vector<int> list{10, 20, 30, 40, 50, 60, 70};
    StandardRandom a(99);
    StandardRandom b(99);
    std::vector<int> fromA;
    std::vector<int> fromB;
    for (int i = 0; i < 30; ++i) {
        fromA.push_back(CollectionExtentions::PickRandom(list, a));
        fromB.push_back(CollectionExtentions::PickRandom(list, b));
    }
    EXPECT_EQ(fromA, fromB);
}

TEST(CollectionExtentionsShuffled, DrawsCountMinusOneTimesWithFallingBoundsAndSwapsFromTheEnd) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    // k=0 swaps positions 0 and 4, k=3 swaps 3 and 3, k=1 swaps 1 and 2, k=0 swaps 0 and 1.
    RecordingRandom random(1, {0, 3, 1, 0});
    // Step by step the copy reads 5 2 3 4 1, the same again, 5 3 2 4 1 and finally 3 5 2 4 1,
    // while the source list stays as it was.
    const std::vector<int> shuffled = CollectionExtentions::Shuffled(&list, &random);
    EXPECT_EQ(random.bounds, (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(shuffled, (std::vector<int>{3, 5, 2, 4, 1}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(CollectionExtentionsShuffled, ReturnsANewListEvenWhenTheOrderIsUnchanged) {
    std::vector<int> list{1, 2, 3};
    // Each answer is the last position still open, 2 and then 1, so every swap is of an element
    // with itself.
    RecordingRandom identity(1, {2, 1});
    std::vector<int> shuffled = CollectionExtentions::Shuffled(list, identity);
    EXPECT_EQ(shuffled, list);
    shuffled[0] = 99;
    EXPECT_EQ(list[0], 1);
}

TEST(CollectionExtentionsShuffled, ShortListsDrawNothingAndNeedNoGenerator) {
    const std::vector<std::string> one{"x"};
    const std::vector<std::string> empty;
    // A draw is needed only from two elements on, so the missing generator goes unnoticed.
    EXPECT_EQ(CollectionExtentions::Shuffled(one, nullptr), one);
    EXPECT_EQ(CollectionExtentions::Shuffled(empty, nullptr), empty);
}

TEST(CollectionExtentionsShuffled, NullListOrMissingGeneratorThrows) {
    const std::vector<int>* none = nullptr;
    RecordingRandom random;
    // Shuffled reports a null list as a null argument, unlike PopLast and GetValueOrDefault, which
    // report a null reference. A missing generator is a null reference here too.
    EXPECT_THROW(CollectionExtentions::Shuffled(none, &random), ArgumentNullError);
    const std::vector<int> two{1, 2};
    EXPECT_THROW(CollectionExtentions::Shuffled(two, nullptr), NullReferenceError);
}

// Every order of three elements should come out about equally often.
TEST(CollectionExtentionsShuffled, EveryOrderIsEquallyLikely) {
    const std::vector<int> list{1, 2, 3};
    // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail by
    // chance.
    StandardRandom random(5);
    std::map<std::vector<int>, int> counts;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        ++counts[CollectionExtentions::Shuffled(list, random)];
    }
    // The map holds only orders that came up, so its size shows that all 3! = 6 did. Each is then
    // expected 10000 times, give or take 1000.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, kRuns / 6, kRuns / 60) << order[0] << order[1] << order[2];
    }
}

TEST(CollectionExtentionsShuffled, WorksForFlagLists) {
    // A vector of bool hands out proxy objects instead of references, so swapping its elements
    // needs its own check. The answer 1 swaps the two false values, and the answer 0 then swaps
    // positions 0 and 1.
    const std::vector<bool> flags{true, false, false};
    RecordingRandom random(1, {1, 0});
    EXPECT_EQ(CollectionExtentions::Shuffled(flags, random),
              (std::vector<bool>{false, true, false}));
}

// Run for an ordered and a hashed map, so the helper may rely only on what both offer.
template <class Map>
class CollectionExtentionsGetValueOrDefault : public testing::Test {};

using Maps = testing::Types<std::map<std::string, int>, std::unordered_map<std::string, int>>;
TYPED_TEST_SUITE(CollectionExtentionsGetValueOrDefault, Maps);

TYPED_TEST(CollectionExtentionsGetValueOrDefault,
           HitGivesTheValueAndMissGivesTheFallbackWithoutAdding) {
    const TypeParam dictionary{{"coins", 0}, {"gems", 7}};
    EXPECT_EQ(CollectionExtentions::GetValueOrDefault(dictionary, "gems", -1), 7);
    // A stored 0 is a hit and must not be mistaken for a missing key, which would give -1.
    EXPECT_EQ(CollectionExtentions::GetValueOrDefault(dictionary, "coins", -1), 0);
    EXPECT_EQ(CollectionExtentions::GetValueOrDefault(&dictionary, "stars", 42), 42);
    EXPECT_EQ(dictionary.size(), 2u);

    const TypeParam* none = nullptr;
    EXPECT_THROW(CollectionExtentions::GetValueOrDefault(none, "gems", 0), NullReferenceError);
}

}  // namespace
}  // namespace OrvFramework::Fw
