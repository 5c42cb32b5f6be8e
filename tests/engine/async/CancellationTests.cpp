/*
 * Checks when a cancelled token ends a frame wait and what the awaiting coroutine sees. Two tests
 * run for each of the five wait kinds, with the token cancelled before the await or during it; a
 * third covers a long delay. Cancelling does not resume a waiting coroutine by itself: the wait
 * finds out at its next check in the frame loop. Forgotten tasks must end quietly too, so the
 * parameterized tests also expect an empty log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "tests/engine/async/AsyncTestFixture.h"

namespace {

using asynctest::AsyncTest;
using asynctest::FirstCheckWait;
using asynctest::KindName;
using engine::CancellationSource;
using engine::CancellationToken;
using engine::FrameWaitKind;
using engine::Task;
using engine::TaskStatus;

// The coroutine a forgotten wait belongs to: it must never get past the wait once cancelled.
Task<> WaitThenMark(FrameWaitKind kind, CancellationToken token, bool& passed) {
    co_await FirstCheckWait(kind, std::move(token));
    passed = true;
}

class CancelledWait : public AsyncTest, public ::testing::WithParamInterface<FrameWaitKind> {};

TEST_P(CancelledWait, CancelledBeforeTheAwaitEndsAtOnceAndQuietly) {
    engine::LogCapture capture;
    CancellationSource source;
    source.Cancel();
    bool passed = false;
    // With the token already cancelled the wait never reaches the scheduler: the task is Canceled
    // as soon as the call returns, and nothing is pending.
    Task<> task = WaitThenMark(GetParam(), source.Token(), passed);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 0u);
    task.Forget("cancelled early");
    WaitThenMark(GetParam(), source.Token(), passed).Forget("cancelled early");
    // Two steps would give a wait that had been scheduled by mistake the chance to resume and set
    // the flag.
    Steps(2);
    EXPECT_FALSE(passed);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_P(CancelledWait, CancelledWhileWaitingEndsAtTheCheckThatWouldHaveResumedIt) {
    engine::LogCapture capture;
    CancellationSource source;
    bool heldPassed = false;
    bool forgottenPassed = false;
    Step();
    Task<> held = WaitThenMark(GetParam(), source.Token(), heldPassed);
    WaitThenMark(GetParam(), source.Token(), forgottenPassed).Forget("cancelled later");
    // Cancelled in the next frame before its checks; each wait would end at its first one.
    engine::MainThreadQueue::Post([&source] { source.Cancel(); });
    Step();
    EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    // Reading the result of a cancelled task throws, so a caller cannot mistake it for one that
    // completed.
    EXPECT_THROW(held.Result(), engine::OperationCanceled);
    EXPECT_FALSE(heldPassed);
    EXPECT_FALSE(forgottenPassed);
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 0u);
    EXPECT_TRUE(capture.Lines().empty());
}

// The empty first argument leaves out the instantiation prefix, so test names start with the suite
// name.
INSTANTIATE_TEST_SUITE_P(, CancelledWait,
                         ::testing::Values(FrameWaitKind::NextFrame, FrameWaitKind::Until,
                                           FrameWaitKind::GameDelay, FrameWaitKind::RealtimeDelay,
                                           FrameWaitKind::EndOfFrame),
                         [](const auto& info) { return std::string(KindName(info.param)); });

using CancelledDelay = AsyncTest;

// Three steps of 0.02 s cover 0.06 s of the 1 s span, so what ends the task in the fourth frame is
// the cancellation, not the delay running out.
TEST_F(CancelledDelay, KeepsWaitingUntilTheCheckAfterTheCancellation) {
    CancellationSource source;
    Task<> task = engine::Delay(1.0f, source.Token());
    Steps(3);
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    source.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Running) << "the wait notices at its next check";
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
