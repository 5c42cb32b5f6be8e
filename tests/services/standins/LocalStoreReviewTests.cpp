#include "services/standins/LocalStoreReview.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using services::LocalStoreReview;
using services::ReviewFlowResult;
using services::ReviewInfo;
using services::StandInOptions;
using namespace std::chrono_literals;

template <typename T>
std::pair<T, std::thread::id> Await(std::future<std::pair<T, std::thread::id>> future) {
    if (future.wait_for(testsupport::kPatience) != std::future_status::ready) {
        ADD_FAILURE() << "the callback never came";
        // The default thread id belongs to no running thread, so a check against CallbackThread()
        // fails as well.
        return {};
    }
    return future.get();
}

std::pair<ReviewFlowResult, std::thread::id> Request(LocalStoreReview& review) {
    std::promise<std::pair<ReviewFlowResult, std::thread::id>> promise;
    review.RequestReviewFlow([&promise](ReviewFlowResult result) {
        promise.set_value({result, std::this_thread::get_id()});
    });
    return Await(promise.get_future());
}

std::pair<int, std::thread::id> Launch(LocalStoreReview& review, ReviewInfo info) {
    std::promise<std::pair<int, std::thread::id>> promise;
    review.LaunchReviewFlow(info, [&promise](int code) {
        promise.set_value({code, std::this_thread::get_id()});
    });
    return Await(promise.get_future());
}

TEST(StoreReviewStandIn, ARequestThenALaunchAnswerOnTheStandInsThread) {
    LocalStoreReview review(StandInOptions::StoreReviewOptions{0, 0, 5ms});
    const auto [request, requestThread] = Request(review);
    EXPECT_EQ(request.errorCode, 0);
    EXPECT_NE(request.info, ReviewInfo{});
    EXPECT_EQ(requestThread, review.CallbackThread());

    const auto [launchCode, launchThread] = Launch(review, request.info);
    EXPECT_EQ(launchCode, 0);
    EXPECT_EQ(launchThread, review.CallbackThread());
    EXPECT_NE(launchThread, std::this_thread::get_id());
    EXPECT_EQ(review.ShownCount(), 1);
}

TEST(StoreReviewStandIn, TheConfiguredFailuresAreAnswered) {
    // The first option is the error code for requests, the second the one for launches. Here 3
    // comes back with an empty info.
    LocalStoreReview failingRequest(StandInOptions::StoreReviewOptions{3, 0, 0ms});
    const auto [request, thread] = Request(failingRequest);
    EXPECT_EQ(request.errorCode, 3);
    EXPECT_EQ(request.info, ReviewInfo{});

    LocalStoreReview failingLaunch(StandInOptions::StoreReviewOptions{0, 4, 0ms});
    const auto granted = Request(failingLaunch).first;
    EXPECT_EQ(Launch(failingLaunch, granted.info).first, 4);
    // No request granted 999, so the launch gets kInvalidRequest and not the configured 4.
    EXPECT_EQ(Launch(failingLaunch, ReviewInfo{999}).first, LocalStoreReview::kInvalidRequest);
    // Both launches count as attempts although neither showed anything.
    EXPECT_EQ(failingLaunch.ShownCount(), 0);
    EXPECT_EQ(failingLaunch.LaunchCount(), 2);
}

}  // namespace
