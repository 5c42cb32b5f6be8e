/*
 * Answers dependency checks and id requests through jobs on one worker thread, while events go to
 * the analytics log on the caller's own thread. The check's delay holds back its own job alone, so
 * an id requested meanwhile can be answered first.
 */
#include "services/standins/LocalAppBackend.h"

#include <utility>

#include "services/standins/InstallationIdFile.h"

namespace services {

LocalAppBackend::LocalAppBackend(std::filesystem::path dataDirectory,
                                 StandInOptions::AppBackendOptions options,
                                 std::shared_ptr<AnalyticsLog> analytics)
    : dataDirectory_(std::move(dataDirectory)),
      options_(options),
      analytics_(std::move(analytics)),
      worker_("LocalAppBackend") {}

void LocalAppBackend::CheckAndFixDependencies(DependencyCallback onDone) {
    dependencyChecks_.fetch_add(1, std::memory_order_relaxed);
    // The job takes its own copy and does not reach into this object, which the callback may
    // therefore destroy.
    const auto options = options_;
    worker_.Post(
        [options, onDone = std::move(onDone)] {
            DependencyCheckResult result;
            if (options.checkFaults) {
                result.error = "the dependency check failed (set by the stand-in options)";
            } else {
                result.status = options.dependencyStatus;
            }
            onDone(std::move(result));
        },
        options.checkDelay);
}

void LocalAppBackend::RequestInstallationId(InstallationIdCallback onDone) {
    // The file work happens on the worker, so the caller does not wait for the disk.
    worker_.Post([folder = dataDirectory_, onDone = std::move(onDone)] {
        onDone(InstallationIdFile::LoadOrCreate(folder));
    });
}

void LocalAppBackend::LogEvent(std::string_view eventName, std::string_view key,
                               std::string_view value) {
    EventParameters parameters;
    parameters.Set(key, std::string(value));
    LogEvent(eventName, parameters);
}

void LocalAppBackend::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    // Without a log, events are silently dropped.
    if (analytics_ != nullptr) {
        analytics_->Append(AnalyticsLog::AppBackendDestination, eventName, parameters);
    }
}

}  // namespace services
