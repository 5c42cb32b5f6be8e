/*
 * Holds the process-wide set of current services, one shared pointer per kind, behind a single
 * mutex. The public getters and setters are thin wrappers that pass a member pointer to Read or
 * Write, which do the locking. InstallStandIns fills the slots with local implementations built
 * from one data folder, and Clear empties them by the same setters. Callers work on their own
 * shared reference, so the lock is held just long enough to copy or swap a pointer.
 */
#include "services/ServiceHub.h"

#include <mutex>
#include <utility>

#include "services/StandInOptions.h"
#include "services/standins/IcmpPinger.h"
#include "services/standins/LocalAppBackend.h"
#include "services/standins/LocalAttribution.h"
#include "services/standins/LocalOsBridge.h"
#include "services/standins/LocalRemoteConfig.h"
#include "services/standins/LocalStoreReview.h"

namespace services {
namespace {

// Slots start null and return to null after Clear. The mutex guards the pointers, not the services
// behind them, which must do their own locking.
struct Installed {
    std::mutex mutex;
    std::shared_ptr<AppBackend> appBackend;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<OsBridge> osBridge;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<Pinger> pinger;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<AnalyticsLog> analyticsLog;
};

Installed& Hub() {
    // Built on the first call, which the language makes thread-safe, so the hub can be used during
    // another static's initialisation.
    static Installed installed;
    return installed;
}

// The member pointer picks the slot, so a new kind of service needs a field and two wrappers but
// no locking code of its own.
template <typename T>
std::shared_ptr<T> Read(std::shared_ptr<T> Installed::*slot) {
    auto& hub = Hub();
    std::lock_guard lock(hub.mutex);
    // The copy is made before the guard is destroyed, so the reference count is already raised
    // when another thread can swap the slot.
    return hub.*slot;
}

// The previous service is released outside the lock: its destructor may join a thread whose
// callback is reading the hub.
template <typename T>
void Write(std::shared_ptr<T> Installed::*slot, std::shared_ptr<T> service) {
    auto& hub = Hub();
    {
        std::lock_guard lock(hub.mutex);
        // From here `service` holds the previous pointer, or null if the slot was empty.
        std::swap(hub.*slot, service);
    }
    // Drops the hub's former reference. The old service is destroyed here only if no caller still
    // holds it; otherwise the last holder destroys it.
    service.reset();
}

}  // namespace

std::shared_ptr<AppBackend> ServiceHub::GetAppBackend() {
    return Read(&Installed::appBackend);
}
std::shared_ptr<Attribution> ServiceHub::GetAttribution() {
    return Read(&Installed::attribution);
}
std::shared_ptr<OsBridge> ServiceHub::GetOsBridge() {
    return Read(&Installed::osBridge);
}
std::shared_ptr<StoreReview> ServiceHub::GetStoreReview() {
    return Read(&Installed::storeReview);
}
std::shared_ptr<Pinger> ServiceHub::GetPinger() {
    return Read(&Installed::pinger);
}
std::shared_ptr<RemoteConfigService> ServiceHub::GetRemoteConfig() {
    return Read(&Installed::remoteConfig);
}
std::shared_ptr<AnalyticsLog> ServiceHub::GetAnalyticsLog() {
    return Read(&Installed::analyticsLog);
}

void ServiceHub::SetAppBackend(std::shared_ptr<AppBackend> service) {
    Write(&Installed::appBackend, std::move(service));
}
void ServiceHub::SetAttribution(std::shared_ptr<Attribution> service) {
    Write(&Installed::attribution, std::move(service));
}
void ServiceHub::SetOsBridge(std::shared_ptr<OsBridge> service) {
    Write(&Installed::osBridge, std::move(service));
}
void ServiceHub::SetStoreReview(std::shared_ptr<StoreReview> service) {
    Write(&Installed::storeReview, std::move(service));
}
void ServiceHub::SetPinger(std::shared_ptr<Pinger> service) {
    Write(&Installed::pinger, std::move(service));
}
void ServiceHub::SetRemoteConfig(std::shared_ptr<RemoteConfigService> service) {
    Write(&Installed::remoteConfig, std::move(service));
}
void ServiceHub::SetAnalyticsLog(std::shared_ptr<AnalyticsLog> log) {
    Write(&Installed::analyticsLog, std::move(log));
}

void ServiceHub::InstallStandIns(const std::filesystem::path& dataDirectory,
                                 const std::filesystem::path& remoteConfigDefaults) {
    // Options are read before any slot changes, and a missing or faulty file still yields usable
    // values, so installation goes on with defaults.
    const auto options = StandInOptions::Load(dataDirectory);
    // One log object is shared by the hub, the app backend and the attribution service, so it has
    // to exist before either of them is built. Each setter locks separately, so another thread can
    // see new services beside old ones until the last call returns.
    auto analytics = std::make_shared<AnalyticsLog>(dataDirectory);
    SetAnalyticsLog(analytics);
    SetAppBackend(std::make_shared<LocalAppBackend>(dataDirectory, options.appBackend, analytics));
    SetAttribution(std::make_shared<LocalAttribution>(analytics));
    SetOsBridge(std::make_shared<LocalOsBridge>(options.osBridge.apiLevel));
    SetStoreReview(std::make_shared<LocalStoreReview>(options.storeReview));
    SetPinger(std::make_shared<IcmpPinger>());
    SetRemoteConfig(std::make_shared<LocalRemoteConfig>(dataDirectory, remoteConfigDefaults));
}

void ServiceHub::Clear() {
    SetAppBackend(nullptr);
    SetAttribution(nullptr);
    SetOsBridge(nullptr);
    SetStoreReview(nullptr);
    SetPinger(nullptr);
    SetRemoteConfig(nullptr);
    // The log slot is emptied last, so the hub still gives the log while the services before it
    // are being released.
    SetAnalyticsLog(nullptr);
}

}  // namespace services
