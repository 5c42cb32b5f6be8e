/*
 * Counts each call at once on the caller's thread and answers it later from a worker thread. A
 * successful request stores a new id in issued_, where the launch looks it up, so a launch depends
 * on the info its request delivered.
 */
#include "services/standins/LocalStoreReview.h"

#include <utility>

#include "engine/core/Log.h"

namespace services {

LocalStoreReview::LocalStoreReview(StandInOptions::StoreReviewOptions options)
    : options_(options), worker_("LocalStoreReview") {}

void LocalStoreReview::RequestReviewFlow(RequestCallback onDone) {
    requests_.fetch_add(1, std::memory_order_relaxed);
    worker_.Post(
        [this, onDone = std::move(onDone)] {
            ReviewFlowResult result{options_.requestErrorCode, ReviewInfo{}};
            if (result.errorCode == 0) {
                // Ends with this block, so onDone runs unlocked.
                std::lock_guard lock(mutex_);
                result.info = ReviewInfo{nextInfo_++};
                issued_.insert(result.info.id);
            }
            onDone(result);
        },
        options_.delay);
}

void LocalStoreReview::LaunchReviewFlow(ReviewInfo info, LaunchCallback onDone) {
    launches_.fetch_add(1, std::memory_order_relaxed);
    worker_.Post([this, info, onDone = std::move(onDone)] { onDone(AnswerLaunch(info)); },
                 options_.delay);
}

int LocalStoreReview::AnswerLaunch(ReviewInfo info) {
    {
        std::lock_guard lock(mutex_);
        // Checked before the configured error, so an unknown info gets kInvalidRequest whatever
        // the options say. Ids stay in the set, and one info can be launched repeatedly.
        if (issued_.count(info.id) == 0) {
            return kInvalidRequest;
        }
    }
    if (options_.launchErrorCode != 0) {
        return options_.launchErrorCode;
    }
    shown_.fetch_add(1, std::memory_order_relaxed);
    engine::Log::Plain("the store review would be shown now", "LocalStoreReview");
    return 0;
}

}  // namespace services
