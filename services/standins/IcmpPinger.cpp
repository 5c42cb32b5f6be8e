/*
 * Sends ICMP echo requests, one thread per ping, and lets the caller poll for the outcome. Start
 * parses and screens the address, then gives a copy of the target to a new thread, which runs the
 * exchange and writes the time into an object shared with the caller. The default exchange opens a
 * socket, sends one packet and polls for the matching reply until the deadline passes or the stop
 * flag is raised. The pinger and its threads share that flag and the latest socket error; Start
 * begins by joining ended threads and logging the error if none was logged before.
 */
#include "services/standins/IcmpPinger.h"

#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace services {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A ping's result, written once by its thread and polled by the caller. The time is stored
// before the done flag is published, so a reader that sees done sees the time.
class CompletablePing final : public PingOperation {
  public:
    bool IsDone() const override { return done_.load(std::memory_order_acquire); }
    // Gives -1 both while the ping runs and after it failed, so a caller needs IsDone to tell the
    // two apart.
    int Time() const override { return IsDone() ? time_.load(std::memory_order_relaxed) : -1; }

    void Finish(int time) {
        // Folds negative times into -1, while 0 stays a valid reply time of less than a
        // millisecond.
        time_.store(time < 0 ? -1 : time, std::memory_order_relaxed);
        done_.store(true, std::memory_order_release);
    }

  private:
    std::atomic<int> time_{-1};
    std::atomic<bool> done_{false};
};

// Gives a ping that is already done, so a refused Start is polled in the same way as a ping that
// got no reply.
std::shared_ptr<CompletablePing> FailedPing() {
    auto ping = std::make_shared<CompletablePing>();
    ping->Finish(-1);
    return ping;
}

// Owns one descriptor and closes it on whichever return leaves the scope. It cannot be copied: two
// owners would close the same number twice, and the second close could hit a descriptor that
// another thread had just opened.
class SocketHandle {
  public:
    explicit SocketHandle(int fd) : fd_(fd) {}
    ~SocketHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

    int Fd() const { return fd_; }

  private:
    int fd_;
};

// Either fd is open and error is 0, or fd is -1 and error holds an errno. The raw flag later
// decides whether an IPv4 reply is expected to start with its IP header.
struct OpenedSocket {
    int fd = -1;
    bool raw = false;
    int error = 0;
};

int IcmpProtocolOf(int family) {
    if (family == AF_INET6) {
        return IPPROTO_ICMPV6;
    }
    return IPPROTO_ICMP;
}

// The datagram kind needs no privilege where the system's ping group range admits us; the raw
// kind needs root. The datagram kind's error is the one worth reporting.
OpenedSocket OpenIcmpSocket(int family) {
    const int protocol = IcmpProtocolOf(family);
    const int datagram = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
    if (datagram >= 0) {
        return {datagram, false, 0};
    }
    // Saved at once, because the second socket call may overwrite errno.
    const int datagramError = errno;
    const int raw = ::socket(family, SOCK_RAW | SOCK_CLOEXEC, protocol);
    if (raw >= 0) {
        return {raw, true, 0};
    }
    return {-1, false, datagramError};
}

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kCookieSize = 8;
// The cookie fills the first 8 payload bytes and the other 8 stay zero, which makes a packet of 8
// + 16 = 24 bytes.
constexpr std::size_t kPayloadSize = 16;
constexpr std::size_t kPacketSize = kHeaderSize + kPayloadSize;
// Also roughly bounds how long a ping waiting for its reply can hold up the destructor, which
// joins its thread.
constexpr milliseconds kStopCheckSlice{25};

// Sets this ping apart from every other echo the process or the machine has going: several
// raw sockets all receive every reply.
std::uint64_t NextCookie() {
    static const std::uint64_t base = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    // The base is drawn once per process and the counter makes each call differ. The multiplier is
    // odd, so the products modulo 2^64 do not repeat before the counter itself wraps, and the XOR
    // with a fixed base keeps distinct values distinct.
    static std::atomic<std::uint64_t> counter{0};
    return base ^ (counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15ull);
}

std::uint16_t NextSequence() {
    static std::atomic<std::uint16_t> sequence{0};
    // Wraps from 65535 to 0. A reply is matched on the cookie as well, so two pings with the same
    // sequence number are still told apart.
    return sequence.fetch_add(1, std::memory_order_relaxed);
}

// Adds the data as big-endian 16-bit words and inverts the sum; an odd last byte counts as the
// high half of a word. For the bytes 08 00 00 00 00 01 00 02 the sum is 0x0803 and the result
// 0xF7FC.
std::uint16_t InternetChecksum(const unsigned char* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += static_cast<std::uint32_t>((data[i] << 8) | data[i + 1]);
    }
    if (size % 2 != 0) {
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    }
    // Folds the carries back into the low 16 bits. It takes a loop because a fold can carry again:
    // 0x1FFFF becomes 0x10000 and then 0x0001.
    while ((sum >> 16) != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

struct EchoPacket {
    std::array<unsigned char, kPacketSize> bytes{};
};

void PutBigEndian16(unsigned char* at, std::uint16_t value) {
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value & 0xFF);
}

std::uint16_t GetBigEndian16(const unsigned char* at) {
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

// For IPv4 the checksum is ours to fill (the datagram kind recomputes it after setting its own
// identifier); for ICMPv6 the kernel always computes it over the pseudo-header.
EchoPacket MakeEchoRequest(int family, std::uint16_t identifier, std::uint16_t sequence,
                           std::uint64_t cookie) {
    EchoPacket packet;
    unsigned char* bytes = packet.bytes.data();
    bytes[0] = family == AF_INET6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
    bytes[1] = 0;
    PutBigEndian16(bytes + 4, identifier);
    PutBigEndian16(bytes + 6, sequence);
    // Host byte order is enough here, since an echo returns the payload unchanged and IsOurReply
    // compares the same in-memory bytes.
    std::memcpy(bytes + kHeaderSize, &cookie, kCookieSize);
    if (family == AF_INET) {
        // Has to come last: the sum covers the finished packet, with the checksum field itself
        // still zero from the array's initialiser.
        PutBigEndian16(bytes + 2, InternetChecksum(bytes, kPacketSize));
    }
    return packet;
}

// A raw IPv4 socket hands over the IP header too; the others give the ICMP message alone.
// Raw sockets also see our own request on loopback, and every other echo on the machine.
bool IsOurReply(int family, bool raw, const unsigned char* data, std::size_t size,
                std::uint16_t sequence, std::uint64_t cookie) {
    if (family == AF_INET && raw) {
        if (size < 20 || (data[0] >> 4) != 4) {
            return false;
        }
        // The low nibble counts 32-bit words: a first byte of 0x45 means version 4 and 5 * 4 = 20
        // header bytes, so the ICMP message starts at offset 20.
        const std::size_t headerLength = static_cast<std::size_t>(data[0] & 0x0F) * 4;
        if (headerLength < 20 || headerLength > size) {
            return false;
        }
        data += headerLength;
        size -= headerLength;
    }
    // Covers the reads below, which reach up to byte 15 of the ICMP message.
    if (size < kHeaderSize + kCookieSize) {
        return false;
    }
    const unsigned char replyType = family == AF_INET6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY;
    // The identifier is left out of the match, because on the datagram kind the one sent differs
    // from the one written into the request.
    return data[0] == replyType && data[1] == 0 && GetBigEndian16(data + 6) == sequence &&
           std::memcmp(data + kHeaderSize, &cookie, kCookieSize) == 0;
}

// Rounds down, so 12.7 ms gives 12. The clamp at 0 keeps a measured time from looking like the -1
// that means no reply.
int WholeMillisecondsSince(Clock::time_point start) {
    const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    return static_cast<int>(std::max<milliseconds::rep>(0, elapsed.count()));
}

// Waits in short slices so that a raised stop flag is seen soon.
EchoResult AwaitReply(int fd, int family, bool raw, std::uint16_t sequence, std::uint64_t cookie,
                      Clock::time_point sentAt, milliseconds timeout,
                      const IcmpPinger::StopFlag& stop) {
    // Fixed from the send time, so foreign packets and interrupted polls do not prolong the wait.
    const Clock::time_point deadline = sentAt + timeout;
    std::array<unsigned char, 2048> buffer{};
    while (!stop.load(std::memory_order_relaxed)) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return {};
        }
        // Rounds up: with 0.4 ms left, rounding down would give poll a time-out of 0 and the loop
        // would spin until the deadline. With 300 ms left the slice limits the wait to 25 ms.
        const auto remaining = std::chrono::ceil<milliseconds>(deadline - now);
        pollfd readable{fd, POLLIN, 0};
        const int ready =
            ::poll(&readable, 1, static_cast<int>(std::min(remaining, kStopCheckSlice).count()));
        if (ready < 0 && errno != EINTR) {
            return {};
        }
        // An elapsed slice and an interrupted poll end up here alike, and both go back to check
        // the flag and the deadline.
        if (ready <= 0) {
            continue;
        }
        // Must not block: readiness reported by poll does not guarantee that a packet is still
        // there, and a blocking read would heed neither the deadline nor the stop flag.
        const ssize_t received = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                continue;
            }
            return {};  // e.g. an ICMP error reported on the datagram kind
        }
        if (IsOurReply(family, raw, buffer.data(), static_cast<std::size_t>(received), sequence,
                       cookie)) {
            return {WholeMillisecondsSince(sentAt), 0};
        }
    }
    return {};
}

}  // namespace

std::optional<IcmpTarget> IcmpTarget::Parse(std::string_view text) {
    // inet_pton reads up to a terminating null, which a string_view does not promise.
    const std::string terminated(text);
    IcmpTarget target;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target.address);
    if (::inet_pton(AF_INET, terminated.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        target.family = AF_INET;
        target.length = sizeof(sockaddr_in);
        return target;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target.address);
    if (::inet_pton(AF_INET6, terminated.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        target.family = AF_INET6;
        target.length = sizeof(sockaddr_in6);
        return target;
    }
    return std::nullopt;
}

bool IcmpTarget::IsLoopback() const {
    if (family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

// Held jointly by the pinger and its ping threads. A newer socket error overwrites an older one,
// and 0 means none was recorded.
struct IcmpPinger::Shared {
    StopFlag stop{false};
    std::atomic<int> socketError{0};
};

IcmpPinger::IcmpPinger() : IcmpPinger(Options{}) {}

IcmpPinger::IcmpPinger(Options options)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()) {
    if (!options_.exchange) {
        options_.exchange = &IcmpPinger::SystemExchange;
    }
}

IcmpPinger::~IcmpPinger() {
    // Raised before the first join, so that the running exchanges wind down side by side instead
    // of one after another. An exchange that ignores the flag delays destruction until it returns.
    shared_->stop.store(true, std::memory_order_relaxed);
    for (Worker& worker : workers_) {
        worker.thread.join();
    }
}

std::shared_ptr<const PingOperation> IcmpPinger::Start(std::string_view address,
                                                       const PingOptions& options) {
    // Ended threads stay in the list until a later Start or the destructor joins them, and a
    // socket error met by one ping is logged at a later Start.
    JoinFinishedWorkers();
    ReportSocketErrorOnce();
    const std::optional<IcmpTarget> target = IcmpTarget::Parse(address);
    if (!target) {
        engine::Log::Error("cannot ping '" + std::string(address) +
                           "': it is not an IPv4 or IPv6 address; the ping fails");
        return FailedPing();
    }
    if (!target->IsLoopback() && !options.allowOutsideTargets) {
        engine::Log::Error("ping to " + std::string(address) +
                           " refused: the target is outside loopback and outside targets are "
                           "not allowed; the ping fails");
        return FailedPing();
    }

    auto ping = std::make_shared<CompletablePing>();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The thread holds what it writes into; nothing of this pinger is touched from it.
    auto run = [ping, finished, shared = shared_, exchange = options_.exchange,
                timeout = options_.timeout, parsed = *target] {
        EchoResult result;
        // An exception that left the thread's function would terminate the process, so a throwing
        // exchange becomes a failed ping.
        try {
            result = exchange(parsed, timeout, shared->stop);
        } catch (...) {
            result = EchoResult{};
        }
        // Stored before Finish, so a caller that sees the ping done and then calls Start gets the
        // error logged. A later success does not clear it.
        if (result.socketError != 0) {
            shared->socketError.store(result.socketError, std::memory_order_relaxed);
        }
        ping->Finish(result.milliseconds);
        // The thread's last step, after the caller's result is published: a worker seen as
        // finished can be joined almost without waiting.
        finished->store(true, std::memory_order_release);
    };
    try {
        workers_.push_back(Worker{std::thread(std::move(run)), finished});
    } catch (const std::system_error& error) {
        engine::Log::Error("cannot start a ping thread: " + std::string(error.what()) +
                           "; the ping fails");
        // The ping made above has no thread to finish it, so the caller gets one that is already
        // done.
        return FailedPing();
    }
    return ping;
}

std::size_t IcmpPinger::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        workers_.begin(), workers_.end(),
        [](const Worker& worker) { return !worker.finished->load(std::memory_order_acquire); }));
}

void IcmpPinger::JoinFinishedWorkers() {
    // Moves the running workers to the front; their order may change, and nothing here depends on
    // it. The join has to precede the erase, since destroying a joinable thread terminates the
    // process.
    const auto done = std::partition(workers_.begin(), workers_.end(), [](const Worker& worker) {
        return !worker.finished->load(std::memory_order_acquire);
    });
    for (auto worker = done; worker != workers_.end(); ++worker) {
        worker->thread.join();
    }
    workers_.erase(done, workers_.end());
}

void IcmpPinger::ReportSocketErrorOnce() {
    const int error = shared_->socketError.load(std::memory_order_relaxed);
    if (error == 0 || reportedSocketError_) {
        return;
    }
    reportedSocketError_ = true;
    engine::Log::Plain("no ICMP socket can be opened (" + std::string(std::strerror(error)) +
                       "); every ping fails");
}

EchoResult IcmpPinger::SystemExchange(const IcmpTarget& target, milliseconds timeout,
                                      const StopFlag& stop) {
    const OpenedSocket opened = OpenIcmpSocket(target.family);
    // Of the results made here, this is the one that carries a socket error; a failed send or a
    // time-out gives a plain -1 and is not logged.
    if (opened.fd < 0) {
        return {-1, opened.error};
    }
    const SocketHandle socket(opened.fd);
    const std::uint64_t cookie = NextCookie();
    const std::uint16_t sequence = NextSequence();
    // The datagram kind replaces the identifier with its own port number.
    const auto identifier = static_cast<std::uint16_t>(cookie & 0xFFFF);
    const EchoPacket request = MakeEchoRequest(target.family, identifier, sequence, cookie);

    // Taken before the send, because a loopback reply may arrive before sendto returns.
    const Clock::time_point sentAt = Clock::now();
    const ssize_t sent =
        ::sendto(socket.Fd(), request.bytes.data(), request.bytes.size(), 0,
                 reinterpret_cast<const sockaddr*>(&target.address), target.length);
    if (sent != static_cast<ssize_t>(request.bytes.size())) {
        return {};
    }
    return AwaitReply(socket.Fd(), target.family, opened.raw, sequence, cookie, sentAt, timeout,
                      stop);
}

bool IcmpPinger::CanOpenSocket(int family) {
    const OpenedSocket opened = OpenIcmpSocket(family);
    if (opened.fd < 0) {
        return false;
    }
    const SocketHandle socket(opened.fd);
    return true;
}

}  // namespace services
