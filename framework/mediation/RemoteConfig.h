#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/BoundTask.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/fw/ManagerBase.h"
#include "framework/mediation/FirebaseApp.h"
#include "services/RemoteConfigService.h"

namespace OrvFramework::Fw {

// The manager of the remote configuration (services::ServiceHub::GetRemoteConfig()). Once the
// app backend reports available it fetches without using a cached copy, activates, and then
// follows the live updates, activating each one that carries no error. Until then every getter
// gives the empty answer, and so it stays for the run when the backend is unavailable or the
// fetch or the activation fails. FirebaseApp must stand before it in the manager list.
//
// A live update arrives on the service's thread. What that thread shares with the main thread
// is the configuration handle alone: the main thread stores it (release) before it subscribes
// the listener, so an update that arrives during the subscription already finds it, and the
// listener loads it (acquire). The activation an update starts ends on the main thread.
// Every listener this manager subscribed is removed when it is destroyed; the service promises
// that a removed listener is not running and is never called again, so none can reach the
// manager once it is gone.
class RemoteConfig final : public ManagerBase {
    ORV_COMPONENT(RemoteConfig)

  public:
    // Info line of a live update that carries an error; {} is the error's name.
    static constexpr std::string_view kConfigUpdateErrorFormat =
        "the remote configuration's live update failed: {}";

    std::vector<ManagerType> GetInstanceTypes() override;
    // Takes FirebaseApp from the context and starts UpdateRemoteConfigAsync; returns at once.
    void Initialize(Context& context) override;

    // Fire and forget: waits for the backend, fetches, activates and subscribes to the live
    // updates. Each call does all of it again and subscribes once more. A fetch or activation
    // error is logged as the unhandled error of this operation.
    void UpdateRemoteConfigAsync();

    // Main thread. Empty while there is no configuration; otherwise the service's view of the
    // value of `key` (for a key it does not hold: "", false, 0, 0.0, no bytes).
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<std::int64_t> GetLong(std::string_view key) const;
    std::optional<double> GetDouble(std::string_view key) const;
    std::optional<std::vector<std::uint8_t>> GetByteArray(std::string_view key) const;

    // True once the configuration has been fetched, activated and followed.
    bool HasConfiguration() const { return Configuration() != nullptr; }
    // The keys of the active configuration; 0 while there is none.
    std::size_t KeyCount() const;
    // Activations started by live updates whose completion has run on the main thread.
    int LiveActivationsCompleted() const { return liveActivations->completed; }

  protected:
    void OnDestroy() override;

  private:
    struct Subscription {
        std::shared_ptr<services::RemoteConfigService> service;
        services::RemoteConfigService::ListenerId id = 0;
    };
    // Touched on the main thread only; the service's thread passes it on untouched.
    struct LiveActivations {
        int completed = 0;
    };

    engine::BoundTask<> UpdateRemoteConfig();
    // On the service's thread.
    void OnConfigUpdate(services::RemoteConfigService& sender,
                        const services::ConfigUpdateEventArgs& arguments);
    // On the main thread, when an activation that a live update started has ended.
    static void OnLiveActivationEnded(LiveActivations& activations);
    std::shared_ptr<services::RemoteConfigService> Configuration() const {
        return remoteConfig.load(std::memory_order_acquire);
    }

    engine::Ref<FirebaseApp> firebaseApp;
    std::atomic<std::shared_ptr<services::RemoteConfigService>> remoteConfig;
    std::vector<Subscription> subscriptions;
    const std::shared_ptr<LiveActivations> liveActivations = std::make_shared<LiveActivations>();
};

// The run report's `remoteConfig` section: {"held": bool, "keys": count of the active keys,
// "liveActivations": count}, read from the published context's RemoteConfig (not held and 0
// when there is none).
nlohmann::json RemoteConfigReport();

// Registers RemoteConfig and GameAnalyticsRemoteConfig with the component registry.
void RegisterRemoteConfigComponents();

}  // namespace OrvFramework::Fw
