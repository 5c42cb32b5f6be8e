/*
 * Resets the scheduler before the queue, so posts from dying frames go too.
 */
#include "engine/async/AsyncReset.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/async/TaskScheduler.h"

namespace engine {

void ResetAsyncState() {
    TaskScheduler::Reset();
    MainThreadQueue::Reset();
}

}  // namespace engine
