#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "services/Pinger.h"

namespace services {

// A literal IPv4 or IPv6 address to ping. Names are never resolved: resolving one would itself
// be traffic to a name server.
struct IcmpTarget {
    sockaddr_storage address{};
    socklen_t length = 0;
    int family = AF_UNSPEC;

    // Null unless the text is a literal IPv4 or IPv6 address.
    static std::optional<IcmpTarget> Parse(std::string_view text);
    // 127.0.0.0/8 or ::1. An IPv4-mapped IPv6 address is not loopback here.
    bool IsLoopback() const;
};

// What one echo exchange gives.
struct EchoResult {
    // The reply time in whole milliseconds (rounded down), or -1 when no reply came.
    int milliseconds = -1;
    // errno of the failed attempt to open an ICMP socket; 0 when one was opened.
    int socketError = 0;
};

// The ping stand-in: a real ICMP echo, so the figures it gives are true ones. Each ping runs on
// a thread of its own; the thread and its caller share the result, so a caller that stops
// waiting loses nothing and the thread still ends by itself within the time-out.
//
// The socket is an unprivileged datagram ICMP socket where the system allows one, otherwise a
// raw one (which needs root or CAP_NET_RAW). A target outside loopback is refused, unless the
// caller's options allow outside targets, before anything is opened or sent; so is text that is
// not an IP address. Each refusal is one error line. When no ICMP socket can be opened, every
// ping fails and one plain line says why.
//
// Start, RunningCount and destruction belong to one thread (the main thread). Destruction asks
// the running exchanges to stop and waits for their threads.
class IcmpPinger final : public Pinger {
  public:
    using StopFlag = std::atomic<bool>;
    // One echo exchange with a parsed target, run on the ping's own thread. It gives up at the
    // time-out, and soon after the stop flag is raised.
    using Exchange = std::function<EchoResult(
        const IcmpTarget& target, std::chrono::milliseconds timeout, const StopFlag& stop)>;

    // Longer than the network manager waits (4 s of game time), so an abandoned ping is still
    // running when its caller lets go of it, and ends later on its own.
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    struct Options {
        std::chrono::milliseconds timeout = kDefaultTimeout;
        // Empty: SystemExchange. Tests put a hand-held exchange here.
        Exchange exchange;
    };

    IcmpPinger();
    explicit IcmpPinger(Options options);
    ~IcmpPinger() override;
    IcmpPinger(const IcmpPinger&) = delete;
    IcmpPinger& operator=(const IcmpPinger&) = delete;

    std::shared_ptr<const PingOperation> Start(std::string_view address,
                                               const PingOptions& options) override;

    // Pings whose thread has not finished yet.
    std::size_t RunningCount() const;

    // One echo request and its reply over the system's ICMP sockets.
    static EchoResult SystemExchange(const IcmpTarget& target, std::chrono::milliseconds timeout,
                                     const StopFlag& stop);
    // Whether this process may open an ICMP socket of the family (AF_INET or AF_INET6).
    static bool CanOpenSocket(int family);

  private:
    struct Shared;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void JoinFinishedWorkers();
    void ReportSocketErrorOnce();

    Options options_;
    std::shared_ptr<Shared> shared_;
    std::vector<Worker> workers_;
    bool reportedSocketError_ = false;
};

}  // namespace services
