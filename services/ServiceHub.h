#pragma once

#include <filesystem>
#include <memory>

#include "services/AnalyticsLog.h"
#include "services/AppBackend.h"
#include "services/Attribution.h"
#include "services/OsBridge.h"
#include "services/Pinger.h"
#include "services/RemoteConfigService.h"
#include "services/StoreReview.h"

namespace services {

// Where the framework finds the current implementation of each outside service. The app
// installs the local stand-ins at start-up (InstallStandIns); a test installs its fakes with the
// setters and calls Clear when it is done. A service that nothing installed reads null, and the
// caller reports it.
//
// Getters hand out shared ownership, so a service that is replaced while a call is using it
// lives until that call is done. Safe to use from any thread.
class ServiceHub {
  public:
    static std::shared_ptr<AppBackend> GetAppBackend();
    static std::shared_ptr<Attribution> GetAttribution();
    static std::shared_ptr<OsBridge> GetOsBridge();
    static std::shared_ptr<StoreReview> GetStoreReview();
    static std::shared_ptr<Pinger> GetPinger();
    static std::shared_ptr<RemoteConfigService> GetRemoteConfig();
    // The file the stand-ins record events in; null when fakes are installed.
    static std::shared_ptr<AnalyticsLog> GetAnalyticsLog();

    static void SetAppBackend(std::shared_ptr<AppBackend> service);
    static void SetAttribution(std::shared_ptr<Attribution> service);
    static void SetOsBridge(std::shared_ptr<OsBridge> service);
    static void SetStoreReview(std::shared_ptr<StoreReview> service);
    static void SetPinger(std::shared_ptr<Pinger> service);
    static void SetRemoteConfig(std::shared_ptr<RemoteConfigService> service);
    static void SetAnalyticsLog(std::shared_ptr<AnalyticsLog> log);

    // Installs every local stand-in over the data folder: options from its services.json, events
    // to its analytics.jsonl, the installation id in it, the remote configuration from its
    // remote-config.json over the shipped `remoteConfigDefaults` (none when empty). Replaces
    // whatever was installed.
    static void InstallStandIns(const std::filesystem::path& dataDirectory,
                                const std::filesystem::path& remoteConfigDefaults = {});
    // Uninstalls everything.
    static void Clear();
};

}  // namespace services
