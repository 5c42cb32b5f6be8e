#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace services {

// One thread of its own that runs posted jobs, each at or after its due time, in due order
// (jobs due at the same time run in posting order). The stand-ins call back from here, as the
// real services call back from theirs.
//
// Destruction stops the thread: a job that is running finishes, jobs not yet started are
// dropped. A job that throws is logged as an error line and the thread goes on. Destroying the
// worker from one of its own jobs is allowed (the thread then ends by itself).
class WorkerThread {
  public:
    using Job = std::function<void()>;

    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(Job job, std::chrono::milliseconds delay = std::chrono::milliseconds{0});
    std::thread::id Id() const { return thread_.get_id(); }

  private:
    struct State;
    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace services
