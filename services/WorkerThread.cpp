#include "services/WorkerThread.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace services {

using Clock = std::chrono::steady_clock;

struct WorkerThread::State {
    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    // Keyed by due time, then by posting order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, Job> jobs;
    std::uint64_t nextSequence = 0;
    bool stopping = false;
};

WorkerThread::WorkerThread(std::string name) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    thread_ = std::thread([state = state_] { Run(state); });
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->jobs.clear();
    }
    state_->wake.notify_all();
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();  // the thread holds its own share of the state and ends after this job
    } else {
        thread_.join();
    }
}

// Notifies under the lock: once the lock is released, a job may already have destroyed this
// worker, so nothing of it may be touched after that.
void WorkerThread::Post(Job job, std::chrono::milliseconds delay) {
    std::lock_guard lock(state_->mutex);
    if (state_->stopping) {
        return;
    }
    state_->jobs.emplace(std::make_pair(Clock::now() + delay, state_->nextSequence++),
                         std::move(job));
    state_->wake.notify_all();
}

void WorkerThread::Run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    while (!state->stopping) {
        if (state->jobs.empty()) {
            state->wake.wait(lock);
            continue;
        }
        const auto due = state->jobs.begin()->first.first;
        if (Clock::now() < due) {
            state->wake.wait_until(lock, due);
            continue;
        }
        Job job = std::move(state->jobs.begin()->second);
        state->jobs.erase(state->jobs.begin());
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("unhandled error in a job: ") + error.what(),
                               state->name);
        } catch (...) {
            engine::Log::Error("unhandled error in a job", state->name);
        }
        job = nullptr;  // release what the job captured before taking the lock again
        lock.lock();
    }
}

}  // namespace services
