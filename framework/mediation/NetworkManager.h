#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "framework/fw/ManagerBase.h"
#include "framework/qel/FixedQueue.h"
#include "services/Pinger.h"

namespace OrvFramework::Fw {

// Tells whether the device reaches the network and how fast it answers. From Initialize on it
// runs an endless loop of ping cycles: ping the primary target; when that gets no answer, ping
// the fallback; record the reply time; wait one second of game time; start again. Games poll
// the figures; nothing is logged.
//
// A ping may take up to PingTimeoutSeconds of game time, tested at each end of frame, so an
// unanswered ping is given up at the first end of frame past that. A ping given up on is
// dropped, not cancelled: its background work keeps its own result and ends by itself.
//
// The targets are editor settings; the shipped template names loopback (127.0.0.1 and ::1).
// The pinger refuses targets outside loopback unless allowOutsideTargets is set.
class NetworkManager final : public ManagerBase {
    ORV_COMPONENT(NetworkManager)

  public:
    static constexpr float PingTimeoutSeconds = 4.0f;
    // The pause of game time between one cycle's record and the next cycle's first ping.
    static constexpr float PingIntervalSeconds = 1.0f;
    static constexpr int ConfirmedPingCapacity = 5;
    static constexpr int MeasuredPingCapacity = 3;
    static constexpr std::string_view kDefaultPrimaryPingAddress = "127.0.0.1";
    static constexpr std::string_view kDefaultSecondaryPingAddress = "::1";

    NetworkManager();

    std::vector<ManagerType> GetInstanceTypes() override;
    // Starts the ping loop (once; a second call starts nothing). The context is not used.
    void Initialize(Context& context) override;
    void Fields(engine::FieldVisitor& visitor) override;

    // Whether the latest finished cycle got an answer.
    bool IsNetworkConnected() const { return isNetworkConnected; }
    // Mean of the latest three cycles in milliseconds (an unanswered cycle counts 0); -1 before
    // the first cycle ends.
    float MeasuredPing() const;
    // Mean of the latest five answered cycles in milliseconds; -1 while none was answered.
    float ConfirmedPing() const;
    float Ping() const { return ConfirmedPing(); }
    // MeasuredPing() > 0.
    bool IsNetworkPersistent() const;

    // The recorded reply times, oldest first.
    const Qel::FixedQueue<float>& ConfirmedPings() const { return confirmedPings; }
    const Qel::FixedQueue<float>& MeasuredPings() const { return measuredPings; }

    const std::string& PrimaryPingAddress() const { return primaryPingAddress; }
    const std::string& SecondaryPingAddress() const { return secondaryPingAddress; }
    bool AllowOutsideTargets() const { return allowOutsideTargets; }

  private:
    // A ping as seen at one test: a ping that is not done reads -1.
    struct PingReading {
        bool done = false;
        int time = -1;
        bool Answered() const { return done && time >= 0; }
    };

    engine::Task<> PingLoop(engine::CancellationToken token);
    engine::Task<PingReading> PingAndWait(std::string address, engine::CancellationToken token);
    std::shared_ptr<const services::PingOperation> StartPing(const std::string& address);
    void RecordCycle(const PingReading& reading);
    static PingReading Read(const services::PingOperation* ping);
    static float MeanOf(const Qel::FixedQueue<float>& times);
    static float GameTimeNow();

    bool isNetworkConnected = false;
    Qel::FixedQueue<float> confirmedPings;
    Qel::FixedQueue<float> measuredPings;

    std::string primaryPingAddress{kDefaultPrimaryPingAddress};
    std::string secondaryPingAddress{kDefaultSecondaryPingAddress};
    bool allowOutsideTargets = false;

    bool loopStarted = false;
    bool reportedMissingPinger = false;
};

// Registers NetworkManager with the component registry.
void RegisterNetworkComponents();

// The run report's network figures of the registered manager: {"IsNetworkConnected",
// "IsNetworkPersistent", "Ping", "MeasuredPing"}; each null when no NetworkManager is
// registered.
nlohmann::json NetworkReport();

}  // namespace OrvFramework::Fw
