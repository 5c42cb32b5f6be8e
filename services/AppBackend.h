#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/EventParameters.h"

namespace services {

// What the app backend's dependency check reports. 0 means the backend can be used.
enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// The name of a status, e.g. "UnavailableMissing"; "Unknown(<n>)" outside the list.
std::string DependencyStatusName(DependencyStatus status);
// The status of a name as DependencyStatusName writes it; empty for any other text.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

// How a dependency check ended: with a status, or with an error of the check itself (then
// `status` is empty and `error` says why).
struct DependencyCheckResult {
    std::optional<DependencyStatus> status;
    std::string error;
};

// The app backend: its dependency check, its analytics and its installation id.
//
// Completion callbacks run on the service's own thread, never inside the call that starts
// them, exactly as the real backend calls back from its own worker: whoever receives them
// hands the result to the main thread. The analytics calls may be made from the main thread
// and return at once.
class AppBackend {
  public:
    using DependencyCallback = std::function<void(DependencyCheckResult)>;
    // The installation id, or empty when it could not be obtained.
    using InstallationIdCallback = std::function<void(std::optional<std::string>)>;

    virtual ~AppBackend() = default;

    // Checks (and, where it can, repairs) what the backend needs on this device.
    virtual void CheckAndFixDependencies(DependencyCallback onDone) = 0;
    // The id of this installation, the same in every run on this device.
    virtual void RequestInstallationId(InstallationIdCallback onDone) = 0;

    virtual void LogEvent(std::string_view eventName, std::string_view key,
                          std::string_view value) = 0;
    // The parameters are sent in the map's entry order.
    virtual void LogEvent(std::string_view eventName, const EventParameters& parameters) = 0;
};

}  // namespace services
