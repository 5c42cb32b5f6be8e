/*
 * Checks the stream operators Where, Select, Skip and Zip by driving Subjects by hand and
 * recording what comes out. Delivery is synchronous, so the recorded list can be compared right
 * after the last value or completion is pushed in. Tables cover the plain cases, with those for
 * Zip written as short scripts, and separate tests cover value types, per-subscriber state and
 * unsubscribing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Zip.h"

namespace engine {
namespace {

struct OperatorCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> expected;  // for the input 1, 2, 3, 4, 5
    friend void PrintTo(const OperatorCase& c, std::ostream* os) { *os << c.name; }
};

class FilterOperators : public testing::TestWithParam<OperatorCase> {};

TEST_P(FilterOperators, PassTheExpectedValuesAndTheCompletion) {
    Subject<int> source;
    std::vector<int> received;
    bool completed = false;
    GetParam()
        .apply(source.AsObservable())
        .Subscribe([&](int v) { received.push_back(v); }, [&] { completed = true; });
    for (int v = 1; v <= 5; ++v) {
        source.OnNext(v);
    }
    source.OnCompleted();
    EXPECT_EQ(received, GetParam().expected);
    EXPECT_TRUE(completed);
}

// The chain shows the order of work: Where turns 1 to 5 into 2, 3, 4, 5, Select makes them -2, -3,
// -4, -5, and Skip drops -2. A negative Skip count acts like zero, and one above the number of
// values lets just the completion through.
const OperatorCase kOperatorCases[] = {
    {"WhereKeepsMatches",
     [](const auto& o) { return o.Where([](int v) { return v % 2 == 1; }); },
     {1, 3, 5}},
    {"SelectMaps",
     [](const auto& o) { return o.Select([](int v) { return v * 10; }); },
     {10, 20, 30, 40, 50}},
    {"SkipDropsTheFirstOnes", [](const auto& o) { return o.Skip(2); }, {3, 4, 5}},
    {"SkipZeroKeepsAll", [](const auto& o) { return o.Skip(0); }, {1, 2, 3, 4, 5}},
    {"SkipNegativeKeepsAll", [](const auto& o) { return o.Skip(-3); }, {1, 2, 3, 4, 5}},
    {"SkipMoreThanSentGivesNothing", [](const auto& o) { return o.Skip(9); }, {}},
    {"ChainAppliesInOrder",
     [](const auto& o) {
         return o.Where([](int v) { return v > 1; }).Select([](int v) { return -v; }).Skip(1);
     },
     {-3, -4, -5}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FilterOperators, testing::ValuesIn(kOperatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectOperator, ChangesTheValueType) {
    Subject<int> source;
    std::vector<std::string> received;
    source.Select([](int v) { return std::string(static_cast<std::size_t>(v), '*'); })
        .Subscribe([&](const std::string& s) { received.push_back(s); });
    source.OnNext(2);
    EXPECT_EQ(received, std::vector<std::string>{"**"});
}

TEST(SkipOperator, CountsSeparatelyForEachSubscriber) {
    Subject<int> source;
    const Observable<int> skipped = source.Skip(1);
    std::vector<std::string> log;
    skipped.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    source.OnNext(1);
    skipped.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    // The first subscriber has used up its skip on 1, while the second, which joined later, uses
    // its own on 2 and starts with 3.
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a3", "b3"}));
}

TEST(OperatorSubscription, DisposingTheEndOfAChainUnsubscribesFromTheSource) {
    Subject<int> source;
    const Subscription chain = source.Where([](int) { return true; })
                                   .Select([](int v) { return v; })
                                   .Skip(1)
                                   .Subscribe([](int) {});
    EXPECT_TRUE(source.HasObservers());
    // Disposing the last link has to travel up through all three operators; a link that held on
    // would keep the source calling into a finished chain.
    chain.Dispose();
    EXPECT_FALSE(source.HasObservers());
}

// Zip scripts: "aN"/"bN" send N on a side, "ac"/"bc" complete it. The log gets "(x,y)" per pair
// and "done" at the completion, so the moment of completion is checked too.
struct ZipCase {
    const char* name;
    std::vector<std::string> script;
    std::vector<std::string> expected;
    friend void PrintTo(const ZipCase& c, std::ostream* os) { *os << c.name; }
};

class ZipPairing : public testing::TestWithParam<ZipCase> {};

TEST_P(ZipPairing, PairsTheIthValuesAndCompletesWhenNoMorePairCanForm) {
    Subject<int> a;
    Subject<int> b;
    std::vector<std::string> log;
    Zip(a, b).Subscribe(
        [&](const std::pair<int, int>& p) {
            log.push_back("(" + std::to_string(p.first) + "," + std::to_string(p.second) + ")");
        },
        [&] { log.emplace_back("done"); });
    for (const std::string& step : GetParam().script) {
        Subject<int>& side = step[0] == 'a' ? a : b;
        if (step[1] == 'c') {
            side.OnCompleted();
        } else {
            side.OnNext(std::stoi(step.substr(1)));
        }
    }
    EXPECT_EQ(log, GetParam().expected);
    // Scripts may go on after the completion, as b20 does in one row, so a log ending in "done"
    // also shows that later values are ignored. By then Zip must have let go of both sources,
    // including one that never completed.
    if (!log.empty() && log.back() == "done") {
        EXPECT_FALSE(a.HasObservers());
        EXPECT_FALSE(b.HasObservers());
    }
}

// A side's completion ends the pairing as soon as that side's buffer is empty. After a1, a2, ac
// two values still wait, so "done" follows (2,20) and comes before b30 is sent. After a1, a2, bc
// side b has nothing buffered, so "done" comes at once and the waiting 1 and 2 are dropped.
const ZipCase kZipCases[] = {
    {"Interleaved", {"a1", "b10", "a2", "b20"}, {"(1,10)", "(2,20)"}},
    {"FasterSideIsBuffered", {"a1", "a2", "a3", "b10", "b20"}, {"(1,10)", "(2,20)"}},
    {"SecondSideAhead", {"b10", "b20", "a1", "a2", "a3"}, {"(1,10)", "(2,20)"}},
    {"CompletionWithEmptyBufferEndsAtOnce", {"a1", "b10", "ac", "b20"}, {"(1,10)", "done"}},
    {"CompletionWaitsForItsBufferToBeUsed",
     {"a1", "a2", "ac", "b10", "b20", "b30"},
     {"(1,10)", "(2,20)", "done"}},
    {"OtherSidesBufferCannotPairAfterCompletion", {"a1", "a2", "bc", "b5"}, {"done"}},
    {"SecondCompletesWithBufferedValues",
     {"b10", "b20", "bc", "a1", "a2", "a3"},
     {"(1,10)", "(2,20)", "done"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ZipPairing, testing::ValuesIn(kZipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZipPairing, SelectorCombinesEachPair) {
    Subject<int> a;
    Subject<std::string> b;
    std::vector<std::string> received;
    Zip(a, b, [](int n, const std::string& s) {
        return s + std::to_string(n);
    }).Subscribe([&](const std::string& v) { received.push_back(v); });
    a.OnNext(1);
    b.OnNext("x");
    EXPECT_EQ(received, std::vector<std::string>{"x1"});
}

TEST(ZipPairing, ASideThatIsAlreadyCompletedEndsAtOnceWithoutSubscribingTheOther) {
    Subject<int> a;
    Subject<int> b;
    // Completing before anyone subscribes means the Subject has to tell a late subscriber about
    // it, so Zip ends while it is still subscribing.
    a.OnCompleted();
    bool done = false;
    Zip(a, b).Subscribe([](const std::pair<int, int>&) {}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(b.HasObservers());
}

TEST(ZipPairing, DisposingUnsubscribesBothSides) {
    Subject<int> a;
    Subject<int> b;
    Zip(a, b).Subscribe([](const std::pair<int, int>&) {}).Dispose();
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

// The play screen's money pairs: the property zipped with itself skipped by one gives
// (previous, new) for every change after set-up, after the text subscriber saw the new value.
TEST(ZipPairing, PropertyWithItselfSkippedByOneGivesSuccessivePairs) {
    ReactiveProperty<int> money(0);
    const auto view = money.AsReadOnly();
    int shown = -1;
    std::vector<std::string> log;
    // Has to subscribe before Zip does: observers are called in order of subscription, so shown
    // already holds the new value when the pair is logged. The other way round, the first entry
    // would read "0->12 shown 0".
    view.Subscribe([&](int v) { shown = v; });
    Zip(view, view.Skip(1)).Subscribe([&](const std::pair<int, int>& p) {
        log.push_back(std::to_string(p.first) + "->" + std::to_string(p.second) + " shown " +
                      std::to_string(shown));
    });
    // Both sides get the current 0 on subscribing. The plain side buffers it and the skipped side
    // drops it, so no pair forms until the first change, when 12 joins the waiting 0.
    EXPECT_TRUE(log.empty());

    money = 12;
    // Setting an equal value sends nothing, or the log would also hold a "12->12" entry.
    money = 12;
    money = 30;
    money = 0;

    EXPECT_EQ(log,
              (std::vector<std::string>{"0->12 shown 12", "12->30 shown 30", "30->0 shown 0"}));
}

}  // namespace
}  // namespace engine
