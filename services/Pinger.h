#pragma once

#include <memory>
#include <string_view>

namespace services {

// One ping in flight. Its result is written once, by whatever carries the ping out, and is
// polled by the caller; the two sides share it, so a caller that stops waiting simply drops
// its handle and the ping still has somewhere to write.
class PingOperation {
  public:
    virtual ~PingOperation() = default;

    virtual bool IsDone() const = 0;
    // The reply time in whole milliseconds; -1 while not done, and when the ping failed.
    virtual int Time() const = 0;
};

struct PingOptions {
    // Targets outside loopback (127.0.0.0/8, ::1) are refused unless this is set.
    bool allowOutsideTargets = false;
};

// The platform's ping facility: an echo to an IP address given as text, carried out in the
// background. Start is called on the main thread and never blocks on the network.
class Pinger {
  public:
    virtual ~Pinger() = default;

    // Never null. A target that cannot be pinged gives a ping that is already done, with -1.
    virtual std::shared_ptr<const PingOperation> Start(std::string_view address,
                                                       const PingOptions& options) = 0;
};

}  // namespace services
