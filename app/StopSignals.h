#pragma once

#include <csignal>

namespace app {

// Turns SIGINT and SIGTERM into a request to stop after the current frame, for as long as it
// lives. Made first thing in main, so that a signal during start-up asks for a stop instead of
// killing the process half-way. A second signal is not caught, so an unresponsive run can still
// be interrupted. The two signals are unblocked too: a launcher that left them blocked would
// leave the game deaf to them, and one that arrived blocked is taken now.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether one of the signals came since the handlers were installed.
    static bool Requested();

  private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace app
