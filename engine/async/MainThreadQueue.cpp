#include "engine/async/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    // Swapped with `posted` by each drain, so both keep their storage from frame to frame.
    std::vector<std::function<void()>> running;
    bool draining = false;
};

QueueState& State() {
    static QueueState state;
    return state;
}

void RunReportingErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in a main-thread action: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in a main-thread action: unknown error");
    }
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) {
        return;
    }
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.posted.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    QueueState& state = State();
    if (state.draining) {
        return;  // a nested drain would run the batch in progress a second time
    }
    state.draining = true;
    {
        std::lock_guard lock(state.mutex);
        std::swap(state.posted, state.running);
    }
    for (const auto& action : state.running) {
        RunReportingErrors(action);
    }
    state.running.clear();
    state.draining = false;
}

std::size_t MainThreadQueue::PendingCount() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    return state.posted.size();
}

void MainThreadQueue::Reset() {
    QueueState& state = State();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(state.mutex);
        std::swap(dropped, state.posted);
    }
    // Destroyed outside the lock: an action's captures may post or log when they go.
}

}  // namespace engine
