#include "services/standins/IcmpPinger.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/Patience.h"

namespace {

using services::EchoResult;
using services::IcmpPinger;
using services::IcmpTarget;
using services::PingOperation;

// Polls as the game does, but from a test: a bounded wait on another thread's work.
bool WaitUntilDone(const PingOperation& ping) {
    return testsupport::WaitFor([&ping] { return ping.IsDone(); });
}

void WaitUntilNoneRuns(const IcmpPinger& pinger) {
    testsupport::WaitFor([&pinger] { return pinger.RunningCount() == 0; });
}

struct AddressCase {
    const char* text;
    bool parses;
    bool loopback;
};

std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
    return out << '"' << c.text << '"';
}

class IcmpLoopbackRule : public ::testing::TestWithParam<AddressCase> {};

TEST_P(IcmpLoopbackRule, OnlyLiteralLoopbackAddressesAreLoopback) {
    const AddressCase& c = GetParam();
    const auto target = IcmpTarget::Parse(c.text);
    ASSERT_EQ(target.has_value(), c.parses);
    if (target) {
        EXPECT_EQ(target->IsLoopback(), c.loopback);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, IcmpLoopbackRule,
    ::testing::Values(AddressCase{"127.0.0.1", true, true}, AddressCase{"127.200.3.4", true, true},
                      AddressCase{"::1", true, true}, AddressCase{"0:0:0:0:0:0:0:1", true, true},
                      AddressCase{"192.0.2.1", true, false},
                      AddressCase{"126.255.255.255", true, false},
                      AddressCase{"128.0.0.1", true, false}, AddressCase{"0.0.0.0", true, false},
                      AddressCase{"::", true, false}, AddressCase{"2001:db8::1", true, false},
                      AddressCase{"::ffff:127.0.0.1", true, false},
                      AddressCase{"localhost", false, false},
                      AddressCase{" 127.0.0.1", false, false},
                      AddressCase{"127.0.0.1 ", false, false}, AddressCase{"", false, false}));

// The exchange is the only code that opens a socket; this one counts its calls and sends
// nothing.
class IcmpRefusal : public ::testing::TestWithParam<const char*> {
  protected:
    IcmpRefusal() {
        IcmpPinger::Options options;
        options.exchange = [calls = calls_](const IcmpTarget&, std::chrono::milliseconds,
                                            const IcmpPinger::StopFlag&) {
            calls->fetch_add(1);
            return EchoResult{1, 0};
        };
        pinger_ = std::make_unique<IcmpPinger>(std::move(options));
    }

    std::shared_ptr<std::atomic<int>> calls_ = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<IcmpPinger> pinger_;
};

TEST_P(IcmpRefusal, FailsAtOnceWithOneErrorLineBeforeAnySocketIsOpened) {
    engine::LogCapture log;
    const auto ping = pinger_->Start(GetParam(), services::PingOptions{});
    EXPECT_TRUE(ping->IsDone()) << "done within Start";
    EXPECT_EQ(ping->Time(), -1);
    EXPECT_EQ(pinger_->RunningCount(), 0u) << "no thread was started";
    EXPECT_EQ(calls_->load(), 0) << "no socket was opened";
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(OutsideOrNotAnAddress, IcmpRefusal,
                         ::testing::Values("192.0.2.1", "2001:db8::1", "::ffff:127.0.0.1",
                                           "host.invalid"));

// Real echoes over loopback: the figures are measured, not made up.
class IcmpEcho : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const int family = IcmpTarget::Parse(GetParam())->family;
        if (!IcmpPinger::CanOpenSocket(family)) {
            GTEST_SKIP() << "this system allows no ICMP socket for " << GetParam()
                         << " (no datagram ping socket for this group, and no raw socket)";
        }
    }
};

TEST_P(IcmpEcho, LoopbackAnswersWithAReplyTime) {
    // A loaded machine may hold the answer back for seconds; only a lost echo is a failure.
    IcmpPinger::Options options;
    options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(testsupport::kPatience);
    IcmpPinger pinger(std::move(options));
    engine::LogCapture log;
    const auto ping = pinger.Start(GetParam(), services::PingOptions{});
    ASSERT_TRUE(WaitUntilDone(*ping));
    EXPECT_GE(ping->Time(), 0) << "loopback answers";
    EXPECT_LT(ping->Time(), static_cast<int>(options.timeout.count()));
    EXPECT_EQ(log.Lines().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Loopback, IcmpEcho, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "IPv4" : "IPv6");
                         });

// The result is shared: the caller may drop it, or the pinger may go, while the thread runs.
TEST(PingThreadsOfThePinger, ADroppedRealPingEndsOnItsOwn) {
    if (!IcmpPinger::CanOpenSocket(AF_INET)) {
        GTEST_SKIP() << "this system allows no ICMP socket for IPv4";
    }
    IcmpPinger pinger;
    for (int i = 0; i < 4; ++i) {
        (void)pinger.Start("127.0.0.1", services::PingOptions{});  // dropped at once
    }
    WaitUntilNoneRuns(pinger);
    EXPECT_EQ(pinger.RunningCount(), 0u);
}

TEST(PingThreadsOfThePinger, DestroyingThePingerStopsAPingInFlight) {
    IcmpPinger::Options options;
    options.timeout = std::chrono::minutes(10);
    options.exchange = [](const IcmpTarget&, std::chrono::milliseconds,
                          const IcmpPinger::StopFlag& stop) {
        while (!stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return EchoResult{};
    };
    auto pinger = std::make_unique<IcmpPinger>(std::move(options));
    const auto ping = pinger->Start("127.0.0.1", services::PingOptions{});
    EXPECT_FALSE(ping->IsDone());
    EXPECT_EQ(ping->Time(), -1) << "-1 while not done";
    pinger.reset();  // raises the stop flag and waits for the thread
    EXPECT_TRUE(ping->IsDone()) << "the handle outlives its pinger";
    EXPECT_EQ(ping->Time(), -1);
}

}  // namespace
