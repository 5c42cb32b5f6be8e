#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "services/AnalyticsLog.h"
#include "services/AppBackend.h"
#include "services/StandInOptions.h"
#include "services/WorkerThread.h"

namespace services {

// The app backend as it behaves on a desktop, with no network: the dependency check answers
// with the configured status (or fault) after the configured delay; the installation id is the
// one kept in the data folder (InstallationIdFile); events are appended to the analytics log
// under the destination "appBackend". Both callbacks run on this stand-in's own thread.
//
// Destroying the stand-in drops the callbacks that have not run yet.
class LocalAppBackend : public AppBackend {
  public:
    LocalAppBackend(std::filesystem::path dataDirectory, StandInOptions::AppBackendOptions options,
                    std::shared_ptr<AnalyticsLog> analytics);

    void CheckAndFixDependencies(DependencyCallback onDone) override;
    void RequestInstallationId(InstallationIdCallback onDone) override;
    void LogEvent(std::string_view eventName, std::string_view key,
                  std::string_view value) override;
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;

    // The thread on which the callbacks run.
    std::thread::id CallbackThread() const { return worker_.Id(); }
    int DependencyChecks() const { return dependencyChecks_.load(std::memory_order_relaxed); }

  private:
    std::filesystem::path dataDirectory_;
    StandInOptions::AppBackendOptions options_;
    std::shared_ptr<AnalyticsLog> analytics_;
    std::atomic<int> dependencyChecks_{0};
    WorkerThread worker_;  // last, so that it stops before the members its jobs read go away
};

}  // namespace services
