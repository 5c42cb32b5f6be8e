/*
 * Task coroutines are followed here from their eager start through waiting and finishing to being
 * forgotten, dropped or destroyed by a scheduler reset. Small helper coroutines suspend for a
 * frame, return, throw or pass a value on; the tests call them, move time on with Step, and then
 * read the status, the result or the captured log. Errors must surface exactly once: through an
 * awaiter, through Result, or as a log line when nobody holds the task any more. LogCapture is
 * created before the calls whose lines it has to count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/FrameWait.h"
#include "engine/async/SuppressCancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationSource.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "tests/engine/async/AsyncTestFixture.h"

namespace {

using asynctest::AsyncTest;
using asynctest::Moment;
using asynctest::Phase;
using engine::Task;
using engine::TaskStatus;

// The trace is held by reference across the wait, so the caller's vector must outlive the
// coroutine.
Task<> RecordThenWait(std::vector<std::string>& trace) {
    trace.push_back("before wait");
    co_await engine::NextFrame();
    trace.push_back("after wait");
}

Task<int> WaitThenReturn(int value) {
    co_await engine::NextFrame();
    co_return value;
}

// The inner task is moved into this coroutine's frame and lives there while it is awaited.
// co_await binds tighter than +, so a task holding 41 gives 42.
Task<int> AddOne(Task<int> inner) {
    co_return co_await std::move(inner) + 1;
}

// The message is taken by value so that it lives in the coroutine frame. A reference to the
// caller's temporary string would dangle once the wait suspends.
Task<> WaitThenThrow(std::string message) {
    co_await engine::NextFrame();
    throw std::runtime_error(message);
}

using TaskStartsEagerly = AsyncTest;

TEST_F(TaskStartsEagerly, BodyRunsInsideTheCallUpToItsFirstWait) {
    std::vector<std::string> trace;
    Task<> task = RecordThenWait(trace);
    EXPECT_EQ(trace, std::vector<std::string>{"before wait"});
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"before wait", "after wait"}));
    EXPECT_EQ(task.Status(), TaskStatus::Completed);
}

using TaskAwait = AsyncTest;

TEST_F(TaskAwait, FinishedTaskContinuesInlineWithoutSuspending) {
    Task<int> task = AddOne(Task<int>::FromResult(41));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    // Awaiting a finished task must not register a wait, so nothing is pending even though no Step
    // was made.
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 0u);
}

TEST_F(TaskAwait, TaskFinishingLaterResumesItsAwaiterInTheSamePass) {
    // Left empty until the coroutine resumes, so a missing resumption cannot be mistaken for a
    // default moment.
    std::optional<Moment> resumedAt;
    auto outer = [&]() -> Task<> {
        const int value = co_await WaitThenReturn(7);
        EXPECT_EQ(value, 7);
        resumedAt = Now();
    };
    Task<> task = outer();
    Step();
    // One Step both ends the inner wait and resumes the outer coroutine, hence frame 1 and not
    // frame 2.
    EXPECT_EQ(resumedAt, (Moment{1, Phase::Update}));
    EXPECT_EQ(task.Status(), TaskStatus::Completed);
}

TEST_F(TaskAwait, AwaitingAHeldTaskLeavesItsResultReadable) {
    Task<int> inner = WaitThenReturn(3);
    // Reads as (co_await inner) * 2, so 3 becomes 6. The task is awaited as a named variable and
    // not moved, which is why its own result can still be read below.
    auto outer = [&]() -> Task<int> { co_return co_await inner * 2; };
    Task<int> task = outer();
    Step();
    EXPECT_EQ(task.Result(), 6);
    EXPECT_EQ(inner.Result(), 3);
}

TEST_F(TaskAwait, ErrorOfTheAwaitedTaskPropagatesToTheAwaiter) {
    auto outer = []() -> Task<> { co_await WaitThenThrow("inner broke"); };
    Task<> task = outer();
    Step();
    ASSERT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_THROW(task.Result(), std::runtime_error);
}

using TaskOutcome = AsyncTest;

TEST_F(TaskOutcome, StatusAndResultOfEachFinalState) {
    EXPECT_EQ(Task<int>::FromResult(5).Result(), 5);
    EXPECT_EQ(Task<>::Completed().Status(), TaskStatus::Completed);

    Task<> faulted = Task<>::FromException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    // The error stays in the task after Result has thrown it, so Get can throw it again.
    EXPECT_THROW(faulted.Get(), std::runtime_error);

    Task<int> cancelled = Task<int>::FromCanceled();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.Result(), engine::OperationCanceled);

    Task<int> running = WaitThenReturn(1);
    EXPECT_FALSE(running.IsCompleted());
    // Asking a running task for its result is a usage error and throws at once; it does not block
    // until the task ends.
    EXPECT_THROW(running.Result(), std::logic_error);
}

TEST_F(TaskOutcome, OperationCanceledThrownInTheBodyEndsTheTaskCancelled) {
    auto body = []() -> Task<> {
        co_await engine::NextFrame();
        // Cancellation needs no special call inside a coroutine: letting this exception leave the
        // body is enough to end the task as Canceled and not Faulted.
        throw engine::OperationCanceled();
    };
    Task<> task = body();
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_STREQ(engine::OperationCanceled().what(), "operation was cancelled");
}

using ForgottenTask = AsyncTest;

TEST_F(ForgottenTask, ErrorAfterForgetIsLoggedOnceNamingTheOperation) {
    engine::LogCapture capture;
    WaitThenThrow("disk full").Forget("SaveProgress");
    // The coroutine is still suspended at its wait, so there is no error to report yet.
    EXPECT_EQ(capture.ErrorCount(), 0);
    // The failure comes in the first step. The extra steps would reveal a line logged repeatedly.
    Steps(3);
    ASSERT_EQ(capture.ErrorCount(), 1);
    const std::string line = capture.Errors()[0].text;
    EXPECT_NE(line.find("SaveProgress"), std::string::npos) << line;
    EXPECT_NE(line.find("disk full"), std::string::npos) << line;
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 0u);
}

TEST_F(ForgottenTask, TaskAlreadyFaultedIsLoggedWhenForgotten) {
    engine::LogCapture capture;
    Task<> task = Task<>::FromException(std::make_exception_ptr(std::runtime_error("bad")));
    task.Forget("LoadStage");
    // Forget gives up the handle. As the task had already failed, its line is written during that
    // call, without any Step.
    EXPECT_FALSE(task.Valid());
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("LoadStage"));
}

TEST_F(ForgottenTask, ErrorObservedByAnAwaiterIsLoggedOnlyForTheOuterOperation) {
    engine::LogCapture capture;
    auto outer = []() -> Task<> { co_await WaitThenThrow("inner broke"); };
    outer().Forget("Outer");
    Step();
    // Awaiting the inner task counts as observing its error, so the inner task logs nothing. The
    // error travels on to the outer task, which nobody awaits, and is logged there under its name.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("Outer"));
}

using DroppedHandle = AsyncTest;

bool SaysDroppedWithoutForget(const engine::LogLine& line) {
    return line.text.find("running task was dropped without Forget") != std::string::npos;
}

// Letting go of a running handle does not stop the coroutine. Both ways of losing a handle are
// tried, and each must give one line at the drop and a second when the coroutine later fails.
TEST_F(DroppedHandle, RunningOneWritesOneLineAndItsCoroutineRunsOn) {
    struct Case {
        const char* how;
        void (*drop)(Task<>&&);
    };
    const Case cases[] = {
        {"destroyed", [](Task<>&& task) { Task<> dropped = std::move(task); }},
        {"assigned over",
         [](Task<>&& task) {
             Task<> dropped = std::move(task);
             // The running task is lost by this assignment. The completed task that replaces it is
             // destroyed silently at the end of the lambda, so the count stays at one.
             dropped = Task<>::Completed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        engine::LogCapture capture;
        bool finished = false;
        // The closure outlives the coroutine that reads its captures.
        auto body = [&finished]() -> Task<> {
            co_await engine::NextFrame();
            finished = true;
            throw std::runtime_error("late failure");
        };
        // The temporary handle is handed over while the coroutine is suspended at its first wait,
        // which makes this the drop of a running task.
        c.drop(body());
        ASSERT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(SaysDroppedWithoutForget(capture.Errors()[0])) << capture.Errors()[0].text;
        Step();
        EXPECT_TRUE(finished);
        // The late error is a separate line from the drop warning. It speaks of an unnamed task
        // because no Forget ever supplied a name.
        ASSERT_EQ(capture.ErrorCount(), 2);
        EXPECT_TRUE(capture.Contains("Unhandled error in unnamed task: late failure"));
    }
}

TEST_F(DroppedHandle, FinishedOneWritesNothing) {
    engine::LogCapture capture;
    {
        Task<> completed = Task<>::Completed();
        Task<> faulted = Task<>::FromException(std::make_exception_ptr(std::runtime_error("x")));
        Task<> cancelled = Task<>::FromCanceled();
        Task<int> finishedLater = WaitThenReturn(1);
        // Lets the waiting task finish before the scope closes. Without this step its handle would
        // be dropped while running and would write a line.
        Step();
        ASSERT_TRUE(finishedLater.IsCompleted());
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DroppedHandle, HandlesInFramesThatAResetDestroysWriteNothing) {
    engine::LogCapture capture;
    auto holder = []() -> Task<> {
        // This handle lives in the holder's frame and its task is still running when Reset
        // destroys that frame. Such a teardown must not be reported as a careless drop.
        Task<int> held = WaitThenReturn(1);
        co_await engine::NextFrame();
        co_await held;
    };
    holder().Forget("holder");
    engine::TaskScheduler::Reset();
    EXPECT_TRUE(capture.Lines().empty());
}

using SuppressedCancellation = AsyncTest;

TEST_F(SuppressedCancellation, AwaitGivesTheFlagInsteadOfThrowing) {
    engine::CancellationSource source;
    // The four awaits give true for a cancelled task, false for a completed one, false for a frame
    // wait whose token is not cancelled yet, and true for a delay whose token was cancelled just
    // before.
    auto body = [&]() -> Task<std::vector<bool>> {
        std::vector<bool> flags;
        flags.push_back(co_await engine::SuppressCancellation(Task<>::FromCanceled()));
        flags.push_back(co_await engine::SuppressCancellation(Task<>::Completed()));
        flags.push_back(co_await engine::SuppressCancellation(engine::NextFrame(source.Token())));
        source.Cancel();
        flags.push_back(co_await engine::SuppressCancellation(engine::Delay(1.0f, source.Token())));
        co_return flags;
    };
    Task<std::vector<bool>> task = body();
    Steps(2);
    EXPECT_EQ(task.Result(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(SuppressedCancellation, ValueTaskGivesTheValueWhenNotCancelled) {
    auto body = []() -> Task<int> {
        // For a task with a value the await gives a flag together with an optional value, which is
        // empty exactly in the cancelled case checked below.
        auto done = co_await engine::SuppressCancellation(WaitThenReturn(9));
        auto cancelled = co_await engine::SuppressCancellation(Task<int>::FromCanceled());
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_FALSE(cancelled.value.has_value());
        EXPECT_FALSE(done.cancelled);
        co_return done.value.value();
    };
    Task<int> task = body();
    Step();
    EXPECT_EQ(task.Result(), 9);
}

// Only cancellation is turned into a flag. A runtime_error still passes through the wrapper and
// faults the awaiting task.
TEST_F(SuppressedCancellation, OtherErrorsStillPropagate) {
    auto body = []() -> Task<> { co_await engine::SuppressCancellation(WaitThenThrow("boom")); };
    Task<> task = body();
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Faulted);
}

// Counts its own destruction, to show which frames a reset destroyed.
struct DestructionProbe {
    explicit DestructionProbe(int& destroyed) : destroyed_(destroyed) {}
    ~DestructionProbe() { ++destroyed_; }
    // Copying is ruled out because each copy would add its own destruction to the count.
    DestructionProbe(const DestructionProbe&) = delete;
    DestructionProbe& operator=(const DestructionProbe&) = delete;
    // Refers to the test's counter, which must outlive every frame that holds a probe.
    int& destroyed_;
};

Task<> HoldProbeAcrossDelay(int& destroyed, bool& resumed) {
    // Created before the wait, so it is alive in the suspended frame. It is counted when the frame
    // is destroyed, even if the body never continues.
    DestructionProbe probe(destroyed);
    co_await engine::Delay(10.0f);
    resumed = true;
}

Task<> AwaitInner(int& destroyed, bool& resumed) {
    DestructionProbe probe(destroyed);
    co_await HoldProbeAcrossDelay(destroyed, resumed);
    resumed = true;
}

using SchedulerReset = AsyncTest;

TEST_F(SchedulerReset, DestroysSuspendedChainsWithoutResumingThem) {
    int destroyed = 0;
    bool resumed = false;
    Task<> held = AwaitInner(destroyed, resumed);
    // A second chain like the first but without a handle, to show that a reset treats held and
    // forgotten tasks alike.
    AwaitInner(destroyed, resumed).Forget("Forgotten");
    engine::TaskCompletionSource<int> neverFinished;
    Task<int> onSource = neverFinished.Task();
    Step();
    // Each chain counts once although it is two coroutines deep: two delays plus the wait on the
    // source make three.
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 3u);

    engine::TaskScheduler::Reset();

    // Two chains of two frames, each frame with one probe. The resumed flag staying false shows
    // that the frames were destroyed and not run to their end.
    EXPECT_EQ(destroyed, 4);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 0u);
    // Handles outlive the frames that a reset destroys, and report Canceled from then on.
    EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    EXPECT_EQ(onSource.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(neverFinished.TrySetResult(1));  // nothing left to resume
}

}  // namespace
