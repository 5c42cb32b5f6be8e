/*
 * A completion source lets plain code decide when and how the tasks made from it end. The tests
 * take tasks from a source, settle it by result, error or cancellation, and read the tasks
 * straight away without stepping the scheduler, since awaiters resume inside the settling call. A
 * source accepts one outcome, and tasks taken later see that same outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "tests/engine/async/AsyncTestFixture.h"

namespace {

using asynctest::AsyncTest;
using engine::Task;
using engine::TaskCompletionSource;
using engine::TaskStatus;

using CompletionSource = AsyncTest;

TEST_F(CompletionSource, SetResultResumesEveryAwaiterInlineInOrder) {
    TaskCompletionSource<int> source;
    std::vector<int> seen;
    // The coroutine reads its captures through this closure, so the closure must stay alive while
    // awaiters are suspended. The id is a parameter and lives in the coroutine's own frame.
    auto awaiter = [&](int id) -> Task<> {
        const int value = co_await source.Task();
        seen.push_back(id * 100 + value);
    };
    Task<> first = awaiter(1);
    Task<> second = awaiter(2);
    EXPECT_TRUE(seen.empty());
    source.SetResult(7);
    // Each entry shows who resumed and with what value: 1 * 100 + 7 = 107, then 2 * 100 + 7 = 207.
    EXPECT_EQ(seen, (std::vector<int>{107, 207})) << "within the SetResult call";
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(source.Task().Result(), 7) << "a task made afterwards is complete at once";
}

TEST_F(CompletionSource, ErrorsAndCancellationEndTheTasksAccordingly) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<> cancelled;
    TaskCompletionSource<> cancelledByError;
    Task<int> failed = failing.Task();
    Task<> stopped = cancelled.Task();
    Task<> stoppedByError = cancelledByError.Task();
    failing.SetException(std::make_exception_ptr(std::runtime_error("denied")));
    cancelled.SetCanceled();
    // The type of the exception picks the final state: OperationCanceled ends the task as
    // Canceled, where the runtime_error above ends it as Faulted.
    cancelledByError.SetException(std::make_exception_ptr(engine::OperationCanceled()));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(stopped.Status(), TaskStatus::Canceled);
    EXPECT_EQ(stoppedByError.Status(), TaskStatus::Canceled);
}

TEST_F(CompletionSource, OnlyTheFirstOutcomeCounts) {
    TaskCompletionSource<> source;
    source.SetResult();
    // A second outcome throws from the Set calls but only returns false from the Try call. Neither
    // disturbs the Completed status checked last.
    EXPECT_THROW(source.SetResult(), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(source.Task().Status(), TaskStatus::Completed);
}

TEST_F(CompletionSource, MoveOnlyResultGoesToTheAwaiter) {
    TaskCompletionSource<std::unique_ptr<int>> source;
    Task<std::unique_ptr<int>> task = source.Task();
    source.SetResult(std::make_unique<int>(5));
    // Result is read twice, which works only because reading leaves the pointer inside the task
    // instead of moving it out.
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(*task.Result(), 5);
}

}  // namespace
