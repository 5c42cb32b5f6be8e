#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Hands work from other threads to the main thread. Post is safe from any thread; the frame
// loop drains the queue once per frame, right after the clock advances.
class MainThreadQueue {
  public:
    static void Post(std::function<void()> action);

    // Runs, on the calling (main) thread and in posting order, everything posted before the
    // call; what those actions post waits for the next drain. An action that throws is
    // reported as one error line and the rest still run.
    static void Drain();

    static std::size_t PendingCount();
    // Drops everything posted and not yet run.
    static void Reset();
};

}  // namespace engine
