#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>

#include "services/StandInOptions.h"
#include "services/StoreReview.h"
#include "services/WorkerThread.h"

namespace services {

// The store review as it behaves on a desktop, where there is no store to show it: a request
// answers with the configured error code (0: a new review info), a launch with the configured
// error code, both after the configured delay and on this stand-in's own thread. A launch of
// an info that no successful request gave answers kInvalidRequest. A launch that succeeds
// writes one plain log line where a device would show the review.
//
// Destroying the stand-in drops the callbacks that have not run yet.
class LocalStoreReview : public StoreReview {
  public:
    static constexpr int kInvalidRequest = -1;

    explicit LocalStoreReview(StandInOptions::StoreReviewOptions options);

    void RequestReviewFlow(RequestCallback onDone) override;
    void LaunchReviewFlow(ReviewInfo info, LaunchCallback onDone) override;

    std::thread::id CallbackThread() const { return worker_.Id(); }
    int RequestCount() const { return requests_.load(std::memory_order_relaxed); }
    int LaunchCount() const { return launches_.load(std::memory_order_relaxed); }
    // Launches that would have shown the review.
    int ShownCount() const { return shown_.load(std::memory_order_relaxed); }

  private:
    int AnswerLaunch(ReviewInfo info);

    StandInOptions::StoreReviewOptions options_;
    std::atomic<int> requests_{0};
    std::atomic<int> launches_{0};
    std::atomic<int> shown_{0};
    std::mutex mutex_;
    std::set<std::uint64_t> issued_;  // infos given by successful requests
    std::uint64_t nextInfo_ = 1;
    WorkerThread worker_;  // last, so that it stops before the members its jobs read go away
};

}  // namespace services
