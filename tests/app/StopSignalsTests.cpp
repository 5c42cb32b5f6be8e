#include "app/StopSignals.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <csignal>

namespace {

TEST(StopSignals, EitherSignalAsksForAStopAndTheProcessGoesOn) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const app::StopSignals stopSignals;
        EXPECT_FALSE(app::StopSignals::Requested());
        std::raise(signal);
        EXPECT_TRUE(app::StopSignals::Requested());
    }
}

// A signal that came while it was blocked (by a launcher, or before the handlers were there)
// is taken as soon as they are.
TEST(StopSignals, ASignalThatWaitedBlockedIsTakenAtOnce) {
    sigset_t terminate;
    sigset_t previousMask;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &terminate, &previousMask), 0);
    std::raise(SIGTERM);
    {
        const app::StopSignals stopSignals;
        EXPECT_TRUE(app::StopSignals::Requested());
    }
    // Were it still waiting, ignoring it drops it, so that it cannot end the test program.
    struct sigaction ignore {};
    struct sigaction previousAction {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGTERM, &ignore, &previousAction);
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    sigaction(SIGTERM, &previousAction, nullptr);
}

}  // namespace
