#include "services/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/Patience.h"

namespace {

using services::WorkerThread;
using namespace std::chrono_literals;

TEST(WorkerThreadJobs, RunOnTheWorkerInTheOrderTheyFallDue) {
    WorkerThread worker("test");
    std::mutex mutex;
    std::vector<std::string> order;
    std::promise<void> done;
    const auto record = [&](std::string name) {
        std::lock_guard lock(mutex);
        order.push_back(std::move(name));
    };
    // Due times are taken at the post: the delay outlasts any stall between two posts, and the
    // last job falls due after the delayed one however late it is posted.
    constexpr auto kLater = 2s;
    worker.Post([&] { record("late"); }, kLater);
    worker.Post([&] { record("first"); });
    worker.Post([&] { record("second"); });
    worker.Post(
        [&] {
            EXPECT_EQ(std::this_thread::get_id(), worker.Id());
            done.set_value();
        },
        kLater + 10ms);
    ASSERT_EQ(done.get_future().wait_for(testsupport::kPatience), std::future_status::ready);
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
}

TEST(WorkerThreadJobs, AThrowingJobIsLoggedAndTheNextStillRuns) {
    engine::LogCapture capture;
    WorkerThread worker("thrower");
    std::promise<void> done;
    worker.Post([] { throw std::runtime_error("boom"); });
    worker.Post([&] { done.set_value(); });
    ASSERT_EQ(done.get_future().wait_for(testsupport::kPatience), std::future_status::ready);
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST(WorkerThreadStop, DropsJobsNotYetStartedAndMayBeStoppedFromItsOwnJob) {
    std::atomic<bool> ran{false};
    {
        WorkerThread worker("dropper");
        worker.Post([&] { ran = true; }, 1h);
    }
    EXPECT_FALSE(ran);

    auto worker = std::make_unique<WorkerThread>("self-stopper");
    std::promise<void> stopped;
    worker->Post([&] {
        worker.reset();
        stopped.set_value();
    });
    ASSERT_EQ(stopped.get_future().wait_for(testsupport::kPatience), std::future_status::ready);
}

}  // namespace
