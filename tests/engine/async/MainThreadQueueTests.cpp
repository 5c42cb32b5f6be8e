/*
 * Work and outcomes handed over by a worker thread must take effect on the main thread, and not
 * before the queue is drained. The queue tests post closures and call Drain themselves, while the
 * completion tests set an outcome on a worker and then call Step to deliver it. Each worker is
 * joined before the drain, so whatever it handed over is already waiting and the checks do not
 * depend on timing. The suites are aliases of one fixture and differ only in name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/MainThreadCompletion.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "tests/engine/async/AsyncTestFixture.h"

namespace {

using asynctest::AsyncTest;
using engine::MainThreadQueue;
using engine::Task;

using MainThreadQueueDrain = AsyncTest;

TEST_F(MainThreadQueueDrain, RunsWorkPostedFromAnotherThreadOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // The index is captured by value because the loop has ended by the time the closure
            // runs. The vectors are captured by reference and are touched only during the drain.
            MainThreadQueue::Post([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the drain";
    MainThreadQueue::Drain();
    // An assertion that stops the test here keeps the loop below from indexing past the end if
    // closures were lost.
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(ranOn[i], mainThread);
    }
}

TEST_F(MainThreadQueueDrain, WorkPostedDuringADrainWaitsForTheNextOne) {
    std::vector<int> ran;
    MainThreadQueue::Post([&] {
        ran.push_back(1);
        // The inner post happens while the first drain is running, so that drain leaves only 1 in
        // the vector and the second adds 2. A closure that posts itself again therefore cannot
        // keep one drain going forever.
        MainThreadQueue::Post([&] { ran.push_back(2); });
    });
    MainThreadQueue::Drain();
    EXPECT_EQ(ran, std::vector<int>{1});
    MainThreadQueue::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadQueueDrain, AFailingActionIsLoggedAndTheRestStillRun) {
    engine::LogCapture capture;
    bool laterRan = false;
    // The throwing closure is posted first, so the second one runs only if the drain catches the
    // exception and carries on.
    MainThreadQueue::Post([] { throw std::runtime_error("worker result broken"); });
    MainThreadQueue::Post([&] { laterRan = true; });
    MainThreadQueue::Drain();
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("worker result broken"));
}

using MainThreadCompletionAwait = AsyncTest;

TEST_F(MainThreadCompletionAwait, ResumesOnTheMainThreadDuringTheDrain) {
    const std::thread::id mainThread = std::this_thread::get_id();
    engine::MainThreadCompletion<int> reply;
    std::thread::id resumedOn;
    auto body = [&]() -> Task<int> {
        const int value = co_await reply;
        resumedOn = std::this_thread::get_id();
        co_return value * 2;
    };
    Task<int> task = body();
    // The worker holds its own copy of the completion, yet settles the one the coroutine awaits,
    // so copies share one state.
    std::thread worker([reply] {
        reply.SetResult(21);
        reply.SetResult(99);  // the first outcome wins
    });
    worker.join();
    EXPECT_FALSE(task.IsCompleted()) << "the outcome waits in the queue";
    Step();
    ASSERT_TRUE(task.IsCompleted());
    // 21 doubled. Had the second SetResult won, the result would be 198.
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(MainThreadCompletionAwait, ErrorAndCancellationFromAnotherThreadReachTheAwaiter) {
    engine::MainThreadCompletion<> failing;
    engine::MainThreadCompletion<> cancelled;
    Task<> failed = failing.Task();
    Task<> stopped = cancelled.Task();
    std::thread worker([failing, cancelled] {
        failing.SetException(std::make_exception_ptr(std::runtime_error("no route")));
        cancelled.SetCanceled();
    });
    worker.join();
    Step();
    EXPECT_EQ(failed.Status(), engine::TaskStatus::Faulted);
    EXPECT_EQ(stopped.Status(), engine::TaskStatus::Canceled);
}

}  // namespace
