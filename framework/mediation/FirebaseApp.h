#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "framework/fw/ManagerBase.h"
#include "services/AppBackend.h"
#include "services/EventParameters.h"

namespace OrvFramework::Fw {

// The manager in front of the app backend (services::AppBackend, from services::ServiceHub).
// At creation it starts the backend's dependency check and logs the installation id; it sends
// analytics events once the backend is known to be available and drops them silently when it
// is not. It registers under FirebaseApp only, and must come ahead of every manager that looks
// it up in its own Initialize.
//
// The check answers on the backend's own thread. That answer writes the availability value and
// then publishes the checked flag with release ordering; the main thread loads the flag with
// acquire ordering (at once, then once per frame while it waits) and reads the value only after
// it has seen the flag. A check that ends with an error instead of a status settles as
// unavailable, and so does a missing backend, so no wait for the answer lasts for ever.
class FirebaseApp final : public ManagerBase {
    ORV_COMPONENT(FirebaseApp)

  public:
    // Error line when the check reports a status other than available: prefix + status name.
    static constexpr std::string_view kUnavailablePrefix = "the app backend is not available: ";
    // Error line when the check itself fails: prefix + what the backend said.
    static constexpr std::string_view kCheckFailedPrefix =
        "the app backend's dependency check failed, so the backend is treated as unavailable: ";
    // Plain line at start-up: prefix + the redacted id (nothing more when there is no id).
    static constexpr std::string_view kInstallationIdPrefix = "app backend installation id: ";

    std::vector<ManagerType> GetInstanceTypes() override;
    // Starts the dependency check and the installation-id log; returns at once. The context is
    // not used.
    void Initialize(Context& context) override;

    // True once the check has reported the backend available.
    bool IsAvailable() const;
    // Completes at once when the check has been answered, otherwise at the first per-frame test
    // that finds it answered. Ends with false when the backend is unavailable, or when this
    // manager's object is destroyed before the answer.
    engine::Task<bool> IsAvailableAsync();

    // Fire and forget: sent once the backend is known to be available (within the call when it
    // already is), dropped without a line when it is not. An error of the backend is logged as
    // the unhandled error of that call.
    void LogEvent(std::string eventName, std::string key, std::string value);
    // The map is shared with the caller and read after the wait, so entries the caller adds
    // before the backend answers go out with the event; they are sent in the map's entry order.
    void LogEvent(std::string eventName, std::shared_ptr<const services::EventParameters> data);
    // The same with a map of the caller's that is taken as it is now.
    void LogEvent(std::string eventName, services::EventParameters data);

    // The installation id, or empty when the backend is unavailable. Resumes on the main thread.
    engine::Task<std::optional<std::string>> GetInstallationIdAsync();

  private:
    // The only state shared with the backend's thread. It is owned with the callback, so an
    // answer that comes after this manager is gone still has somewhere to go.
    struct Availability {
        std::atomic<bool> isAvailable{false};
        std::atomic<bool> dependencyChecked{false};

        bool IsDependencyChecked() const {
            return dependencyChecked.load(std::memory_order_acquire);
        }
        void Settle(bool available);
    };

    // On the backend's thread.
    static void OnDependencyChecked(Availability& state,
                                    const services::DependencyCheckResult& result);
    bool IsDependencyChecked() const { return availability->IsDependencyChecked(); }
    static void LogInstallationId(const std::optional<std::string>& id);
    engine::Task<> ReportInstallationId();
    engine::Task<> SendWhenAvailable(std::string eventName, std::string key, std::string value);
    engine::Task<> SendWhenAvailable(std::string eventName,
                                     std::shared_ptr<const services::EventParameters> data);

    std::shared_ptr<Availability> availability = std::make_shared<Availability>();
    std::shared_ptr<services::AppBackend> backend;
};

}  // namespace OrvFramework::Fw
