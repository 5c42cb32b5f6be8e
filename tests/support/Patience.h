#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// How long a test waits for another thread's work before it calls it lost. A wait that succeeds
// returns as soon as the work is done, so the bound only has to outlast the worst stall of a
// loaded machine running a sanitised build; nothing is measured against it.
inline constexpr std::chrono::seconds kPatience{120};

// Calls `between` (a frame, a pump, or nothing) and sleeps a millisecond until `condition` holds
// or the patience runs out; gives the condition's last answer.
inline bool WaitFor(const std::function<bool()>& condition,
                    const std::function<void()>& between = {},
                    std::chrono::steady_clock::duration patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        if (between) {
            between();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace testsupport
