#pragma once

#include <cstdint>
#include <functional>

namespace services {

// What a successful review-flow request hands to the launch. 0 is no flow.
struct ReviewInfo {
    std::uint64_t id = 0;
    friend bool operator==(ReviewInfo, ReviewInfo) = default;
};

// An error code of 0 means no error.
struct ReviewFlowResult {
    int errorCode = 0;
    ReviewInfo info;
};

// The store's in-app review: request a review flow, then launch it with the request's info.
// Both complete later, on the service's own thread, never inside the call; whoever receives
// the callbacks hands them to the main thread.
class StoreReview {
  public:
    using RequestCallback = std::function<void(ReviewFlowResult)>;
    using LaunchCallback = std::function<void(int errorCode)>;

    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(RequestCallback onDone) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, LaunchCallback onDone) = 0;
};

}  // namespace services
