#include "framework/mediation/NetworkManager.h"

#include <algorithm>
#include <utility>

#include "engine/async/FrameWait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/fw/Context.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Fw {

NetworkManager::NetworkManager()
    : confirmedPings(ConfirmedPingCapacity), measuredPings(MeasuredPingCapacity) {}

std::vector<ManagerType> NetworkManager::GetInstanceTypes() {
    return {ManagerType::Of<NetworkManager>()};
}

void NetworkManager::Initialize(Context&) {
    if (loopStarted) {
        return;  // exactly one loop: a second one would interleave its records with the first
    }
    loopStarted = true;
    PingLoop(DestroyToken()).Forget("NetworkManager.PingLoop");
}

void NetworkManager::Fields(engine::FieldVisitor& visitor) {
    visitor("PrimaryPingAddress", primaryPingAddress);
    visitor("SecondaryPingAddress", secondaryPingAddress);
    visitor("allowOutsideTargets", allowOutsideTargets);
}

// The token is the manager's: every wait that resumes normally finds the manager alive, and
// its destruction ends the loop at the next wait.
engine::Task<> NetworkManager::PingLoop(engine::CancellationToken token) {
    while (true) {
        PingReading reading = co_await PingAndWait(primaryPingAddress, token);
        if (!reading.Answered()) {
            reading = co_await PingAndWait(secondaryPingAddress, token);
        }
        RecordCycle(reading);
        co_await engine::Delay(PingIntervalSeconds, token);
    }
}

// The first test comes at once; each later one at an end of frame. A ping still not done once
// more than the time-out has passed is let go: its handle is dropped here.
engine::Task<NetworkManager::PingReading> NetworkManager::PingAndWait(
    std::string address, engine::CancellationToken token) {
    const std::shared_ptr<const services::PingOperation> ping = StartPing(address);
    const float startTime = GameTimeNow();
    PingReading reading = Read(ping.get());
    while (!reading.done && GameTimeNow() - startTime <= PingTimeoutSeconds) {
        co_await engine::WaitForEndOfFrame(token);
        reading = Read(ping.get());
    }
    co_return reading;
}

// Without a pinger the ping fails at once, so the cycles still run and read as no network.
std::shared_ptr<const services::PingOperation> NetworkManager::StartPing(
    const std::string& address) {
    const std::shared_ptr<services::Pinger> pinger = services::ServiceHub::GetPinger();
    if (pinger == nullptr) {
        if (!reportedMissingPinger) {
            reportedMissingPinger = true;
            engine::Log::Error("no pinger is installed; every ping fails", Owner().Name());
        }
        return nullptr;
    }
    return pinger->Start(address, services::PingOptions{allowOutsideTargets});
}

NetworkManager::PingReading NetworkManager::Read(const services::PingOperation* ping) {
    if (ping == nullptr) {
        return {true, -1};
    }
    const bool done = ping->IsDone();
    return {done, done ? ping->Time() : -1};
}

void NetworkManager::RecordCycle(const PingReading& reading) {
    measuredPings.Enqueue(static_cast<float>(std::max(reading.time, 0)));
    isNetworkConnected = reading.Answered();
    if (isNetworkConnected) {
        confirmedPings.Enqueue(static_cast<float>(reading.time));
    }
}

float NetworkManager::MeanOf(const Qel::FixedQueue<float>& times) {
    if (times.Count() == 0) {
        return -1.0f;
    }
    double sum = 0.0;
    for (const float time : times) {
        sum += time;
    }
    return static_cast<float>(sum / times.Count());
}

float NetworkManager::MeasuredPing() const {
    return MeanOf(measuredPings);
}

float NetworkManager::ConfirmedPing() const {
    return MeanOf(confirmedPings);
}

bool NetworkManager::IsNetworkPersistent() const {
    return MeasuredPing() > 0.0f;
}

float NetworkManager::GameTimeNow() {
    return static_cast<float>(engine::Time::GameTime());
}

void RegisterNetworkComponents() {
    engine::ComponentRegistry::Register<NetworkManager>();
}

nlohmann::json NetworkReport() {
    const Context* context = Context::Current();
    const NetworkManager* manager =
        context != nullptr ? context->GetManager<NetworkManager>() : nullptr;
    if (manager == nullptr) {
        return {{"IsNetworkConnected", nullptr},
                {"IsNetworkPersistent", nullptr},
                {"Ping", nullptr},
                {"MeasuredPing", nullptr}};
    }
    return {{"IsNetworkConnected", manager->IsNetworkConnected()},
            {"IsNetworkPersistent", manager->IsNetworkPersistent()},
            {"Ping", manager->Ping()},
            {"MeasuredPing", manager->MeasuredPing()}};
}

}  // namespace OrvFramework::Fw
