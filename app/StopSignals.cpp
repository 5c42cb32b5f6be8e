/*
 * Keeps one process-wide flag that the signal handler sets and Requested reads. The constructor
 * saves the previous handlers and the destructor puts them back, so lifetimes must nest, not
 * overlap.
 */
#include "app/StopSignals.h"

#include <pthread.h>

#include <atomic>

namespace app {
namespace {

std::atomic<bool> g_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void RequestStop(int /*signal*/) {
    g_stopRequested.store(true);
}

struct sigaction StopAction() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    // The reset is per signal: after one SIGINT, a second meets the default action, while a first
    // SIGTERM is still caught.
    action.sa_flags = SA_RESETHAND;
    return action;
}

}  // namespace

StopSignals::StopSignals() {
    g_stopRequested.store(false);
    const struct sigaction action = StopAction();
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Unblocking comes last because a pending signal may be delivered at once, and needs its
    // handler in place.
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool StopSignals::Requested() {
    return g_stopRequested.load();
}

}  // namespace app
