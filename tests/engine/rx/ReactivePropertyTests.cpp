/*
 * Checks how a property hands its value to subscribers: once inside Subscribe, then from within
 * the setter when the value changes. The tests log each call as name plus value, so that both
 * order and repeats show. They also cover callbacks that set the property, dispose their handle or
 * throw, and a read-only view that outlives its property.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"

namespace engine {
namespace {

// The callback refers to log but holds its own copy of name, so log must outlive the subscription
// while name may be a temporary.
std::function<void(const int&)> LogTo(std::vector<std::string>& log, const std::string& name) {
    return [&log, name](const int& v) { log.push_back(name + std::to_string(v)); };
}

TEST(ReactivePropertyDelivery, NewSubscriberGetsTheCurrentValueAtOnceThenOnlyChanges) {
    ReactiveProperty<int> money(5);
    std::vector<std::string> log;
    money.Subscribe(LogTo(log, "a"));
    EXPECT_EQ(log, std::vector<std::string>{"a5"});

    // An equal value sends nothing, and neither does the second 12 below; b joins at 12, so its
    // first entry is b12.
    money.SetValue(5);
    money = 12;
    money = 12;
    money.Subscribe(LogTo(log, "b"));
    money.SetValue(0);

    EXPECT_EQ(log, (std::vector<std::string>{"a5", "a12", "b12", "a0", "b0"}));
    EXPECT_EQ(money.Value(), 0);
}

TEST(ReactivePropertyDelivery, SendsWithinTheSetterSoTheNewValueIsSeenBeforeItReturns) {
    ReactiveProperty<std::string> text;
    std::string seen;
    text.Subscribe([&](const std::string& v) { seen = v; });
    text = "gain";
    EXPECT_EQ(seen, "gain");
}

// A subscriber that changes the property while it is being told of a change: the rest of the
// subscribers should hear only the newest value, and everyone should end on the current value.
TEST(ReactivePropertyReentrancy, AValueSetFromASubscriberSupersedesTheOneBeingSent) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> log;
    // Setting 10 here starts a nested send that delivers a10, b10 and c10; the outer send of 1
    // then stops, so b1 and c1 never reach the log.
    value.Subscribe([&](const int& v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) {
            value = 10;
        }
    });
    value.Subscribe(LogTo(log, "b"));
    value.Subscribe(LogTo(log, "c"));
    log.clear();

    value = 1;

    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a10", "b10", "c10"}));
}

TEST(ReactivePropertyReentrancy, SubscriberDisposingItselfOnTheInitialValueIsNotCalledAgain) {
    ReactiveProperty<int> value(1);
    std::vector<std::string> log;
    // The first call runs inside Subscribe, before its result is assigned to *self, so Dispose
    // then acts on an empty handle and the subscription lives on. The call for 2 finds the real
    // handle and ends it, so 3 is not logged.
    auto self = std::make_shared<Subscription>();
    *self = value.Subscribe([&log, self](const int& v) {
        log.push_back(std::to_string(v));
        self->Dispose();
    });
    value = 2;
    value = 3;
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(value.HasObservers());
}

TEST(ReactivePropertyErrors, ThrowingOnTheInitialValueReachesTheCallerAndLeavesNoSubscription) {
    ReactiveProperty<int> value(1);
    EXPECT_THROW(value.Subscribe([](const int&) { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    EXPECT_FALSE(value.HasObservers());
}

TEST(ReadOnlyReactivePropertyView, ReadsAndSubscribesButFollowsThePropertysChanges) {
    ReactiveProperty<int> money(3);
    const ReadOnlyReactiveProperty<int> view = money.AsReadOnly();
    std::vector<std::string> log;
    view.Subscribe(LogTo(log, "v"));
    view.AsObservable().Subscribe(LogTo(log, "o"));
    money = 4;
    EXPECT_EQ(view.Value(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"v3", "o3", "v4", "o4"}));
}

TEST(ReadOnlyReactivePropertyView, StaysValidAfterThePropertyIsDestroyed) {
    std::optional<ReadOnlyReactiveProperty<int>> view;
    Subscription subscription;
    {
        ReactiveProperty<int> money(7);
        view = money.AsReadOnly();
        subscription = view->Subscribe([](const int&) {});
        money = 8;
    }
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(view->Value(), 8);

    std::vector<std::string> log;
    // A destroyed property can send no more changes, so a late subscriber gets the last value, 8,
    // and a handle that is already disposed.
    const Subscription late = view->Subscribe(LogTo(log, "late"));
    EXPECT_EQ(log, std::vector<std::string>{"late8"});
    EXPECT_TRUE(late.IsDisposed());
}

}  // namespace
}  // namespace engine
