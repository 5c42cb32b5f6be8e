/*
 * Checks a queue of fixed capacity that drops its oldest element when a new one does not fit. The
 * main test is driven by a table: a case lists steps, which run in order on one queue, and the
 * contents expected at the end. Separate tests cover construction and elements that own memory.
 * The last group checks the iterators, which must throw once the queue has changed since they were
 * made.
 */
#include "framework/qel/FixedQueue.h"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using OrvFramework::Qel::ArgumentOutOfRangeError;
using OrvFramework::Qel::FixedQueue;
using OrvFramework::Qel::InvalidOperationError;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One operation and what it must give: Dequeue and Peek name the element they return; the
// failing forms expect an InvalidOperationError that leaves the queue as it was.
struct Step {
    enum Kind { Enqueue, Dequeue, Peek, DequeueFails, PeekFails } kind;
    // Holds the value to add or the value expected back; the failing kinds do not use it.
    int value = 0;
};

Step Enq(int value) {
    return {Step::Enqueue, value};
}
Step Deq(int expected) {
    return {Step::Dequeue, expected};
}
Step Peek(int expected) {
    return {Step::Peek, expected};
}
const Step kDequeueFails{Step::DequeueFails};
const Step kPeekFails{Step::PeekFails};

std::vector<Step> EnqueueAll(std::initializer_list<int> values) {
    std::vector<Step> steps;
    for (const int value : values) {
        steps.push_back(Enq(value));
    }
    return steps;
}

// Joins step lists so that a table row can read as a fill followed by special steps. The first
// list is taken by value and extended, so neither operand changes. A bare braced list cannot be an
// operand of +, which is why the rows spell out std::vector{...}.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct QueueCase {
    const char* name;
    int capacity;
    std::vector<Step> steps;
    std::vector<int> contents;  // oldest first
};

// GoogleTest prints a failing case through this, giving its name.
std::ostream& operator<<(std::ostream& out, const QueueCase& c) {
    return out << c.name;
}

class FixedQueueOperations : public ::testing::TestWithParam<QueueCase> {};

TEST_P(FixedQueueOperations, GiveTheNewestValuesOldestFirst) {
    const QueueCase& c = GetParam();
    FixedQueue<int> queue(c.capacity);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        // Many steps share the same checks, so the trace tells which one failed.
        SCOPED_TRACE("step " + std::to_string(i));
        switch (step.kind) {
            case Step::Enqueue:
                queue.Enqueue(step.value);
                break;
            case Step::Dequeue:
                EXPECT_EQ(queue.Dequeue(), step.value);
                break;
            case Step::Peek:
                EXPECT_EQ(queue.Peek(), step.value);
                break;
            case Step::DequeueFails:
                EXPECT_THROW(queue.Dequeue(), InvalidOperationError);
                break;
            case Step::PeekFails:
                EXPECT_THROW(queue.Peek(), InvalidOperationError);
                break;
        }
        // Checked after each step, the failing ones included, so an overfull queue is caught even
        // if later steps would empty it again.
        EXPECT_LE(queue.Count(), queue.Capacity());
    }
    EXPECT_EQ(queue.Capacity(), c.capacity);
    EXPECT_EQ(queue.Count(), static_cast<int>(c.contents.size()));
    // Reads through the iterators, which must give the oldest first even when the elements wrap
    // around the end of the store.
    EXPECT_THAT(std::vector<int>(queue.begin(), queue.end()), ElementsAreArray(c.contents));
}

// In the last case the capacity is 3. After 1, 2, a dequeue of 1, then 3 and 4, the queue holds 2,
// 3, 4. Adding 5 drops 2, the dequeue gives 3, 6 fills the free place, and 7 drops 4, leaving 5,
// 6, 7. With capacity 0 an Enqueue succeeds but keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedQueueOperations,
    ::testing::Values(
        QueueCase{"OverCapacityDropsTheOldest",
                  3,
                  EnqueueAll({1, 2, 3, 4, 5}) + std::vector{Peek(3)},
                  {3, 4, 5}},
        QueueCase{"UnderCapacityDropsNothing", 5, EnqueueAll({1, 2}), {1, 2}},
        QueueCase{
            "TheSixthValueOfFiveDropsTheFirst", 5, EnqueueAll({1, 2, 3, 4, 5, 6}), {2, 3, 4, 5, 6}},
        QueueCase{"CapacityZeroDropsEveryItemAtOnce",
                  0,
                  EnqueueAll({1, 2}) + std::vector{kPeekFails, kDequeueFails},
                  {}},
        QueueCase{"DequeueMakesRoomForTheNext",
                  3,
                  EnqueueAll({1, 2, 3, 4, 5}) + std::vector{Deq(3), Enq(6)},
                  {4, 5, 6}},
        QueueCase{
            "EmptyQueueFailsAndStaysUsable", 2, {kDequeueFails, kPeekFails, Enq(7), Peek(7)}, {7}},
        QueueCase{"DequeueToEmptyThenFails", 2, {Enq(1), Deq(1), kDequeueFails, kPeekFails}, {}},
        QueueCase{"WrapsAroundItsStore",
                  3,
                  {Enq(1), Enq(2), Deq(1), Enq(3), Enq(4), Enq(5), Deq(3), Enq(6), Enq(7), Peek(5)},
                  {5, 6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedQueueConstruction, RefusesANegativeCapacity) {
    try {
        FixedQueue<float> queue(-1);
        // Reached only if the constructor returns. The try block is used instead of EXPECT_THROW
        // because the parameter name in the error is checked too.
        FAIL() << "a queue of capacity -1 was made";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParameterName(), "capacity");
    }
}

TEST(FixedQueueConstruction, KeepsElementsThatOwnMemory) {
    // Strings hold heap memory: a slot reused after a drop must neither leak nor double-free.
    FixedQueue<std::string> queue(2);
    for (const char* text : {"first long enough to leave the small buffer", "second", "third"}) {
        // With a capacity of 2, adding "third" drops the first text, and its slot is used again.
        queue.Enqueue(text);
    }
    EXPECT_EQ(queue.Dequeue(), "second");
    EXPECT_THAT(std::vector<std::string>(queue.begin(), queue.end()), ElementsAre("third"));
}

// The queue starts full, with 1, 2, 3 at capacity 3, so an Enqueue here both drops 1 and adds a
// value.
class FixedQueueEnumeration : public ::testing::Test {
  protected:
    FixedQueueEnumeration() {
        for (const int value : {1, 2, 3}) {
            queue_.Enqueue(value);
        }
    }
    FixedQueue<int> queue_{3};
};

TEST_F(FixedQueueEnumeration, AChangeFailsTheNextStep) {
    std::vector<int> seen;
    auto changeDuringEnumeration = [&](auto change) {
        // The list is shared by both runs below, so it is emptied before each.
        seen.clear();
        for (const int value : queue_) {
            seen.push_back(value);
            // The change happens once, during the first element; the loop's next step must then
            // throw out of the lambda.
            if (seen.size() == 1) {
                change();
            }
        }
    };
    // The queue is full, so its count stays 3 across this Enqueue. Comparing counts would
    // therefore miss the change.
    EXPECT_THROW(changeDuringEnumeration([&] { queue_.Enqueue(4); }), InvalidOperationError);
    EXPECT_THAT(seen, ElementsAre(1)) << "nothing after the change is read";
    EXPECT_THROW(changeDuringEnumeration([&] { queue_.Dequeue(); }), InvalidOperationError);
}

TEST_F(FixedQueueEnumeration, ReadingDoesNotCountAsAChange) {
    // The iterator is taken before the calls to Peek and Count and must remain usable after them.
    auto it = queue_.begin();
    EXPECT_EQ(queue_.Peek(), 1);
    EXPECT_EQ(queue_.Count(), 3);
    EXPECT_EQ(*it, 1);
    ++it;
    EXPECT_EQ(*it, 2);
}

TEST_F(FixedQueueEnumeration, StepsPastTheEndFailInsteadOfReading) {
    auto it = queue_.end();
    EXPECT_THROW(*it, InvalidOperationError);
    EXPECT_THROW(++it, InvalidOperationError);
}

TEST_F(FixedQueueEnumeration, ANewEnumerationAfterAChangeSeesTheNewContents) {
    auto stale = queue_.begin();
    // Drops 1, the element that stale stood on. The old iterator must refuse to read, while a
    // fresh pair sees 2, 3, 4.
    queue_.Enqueue(4);
    EXPECT_THROW(*stale, InvalidOperationError);
    EXPECT_THAT(std::vector<int>(queue_.begin(), queue_.end()), ElementsAre(2, 3, 4));
}

}  // namespace
