#pragma once

#include <csignal>

namespace app {

// Turns SIGINT and SIGTERM into a request to stop after the current frame, for as long as it
// lives. A second signal is not caught, so an unresponsive run can still be interrupted.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool Requested() const;

  private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace app
