/*
 * Brings the remote configuration into use through one chain of waits, then answers typed reads
 * from it. UpdateRemoteConfig goes from one step to the next only on success, and its last steps
 * publish the service handle and subscribe the listener. The getters load that handle and ask the
 * service directly, so no values are copied or kept here. A live update enters on the service's
 * thread, starts another activation and comes back to the main thread only to be counted.
 * OnDestroy undoes the subscriptions, which is what allows the listener to hold a plain pointer to
 * the manager.
 */
#include "framework/mediation/RemoteConfig.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/async/MainThreadCompletion.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/fw/Context.h"
#include "framework/fw/Errors.h"
#include "framework/mediation/GameAnalyticsRemoteConfig.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Fw {
namespace {

using services::RemoteConfigService;

// The service answers on its own thread; these hand the answer to the main thread, where the
// awaiting operation resumes.
engine::Task<> FetchOnMainThread(std::shared_ptr<RemoteConfigService> service,
                                 std::chrono::milliseconds cacheExpiration) {
    engine::MainThreadCompletion<> fetched;
    // The callback holds its own copy of the completion, not a reference into this coroutine, so
    // an answer that arrives after the operation was dropped touches no dead local.
    service->FetchAsync(cacheExpiration, [fetched](RemoteConfigService::FetchResult result) {
        if (result.error.empty()) {
            fetched.SetResult();
        } else {
            // The error travels as an exception and is thrown again at the co_await below, which
            // ends UpdateRemoteConfig before it stores a handle or subscribes.
            fetched.SetException(std::make_exception_ptr(
                std::runtime_error("the remote configuration's fetch failed: " + result.error)));
        }
    });
    co_await fetched;
}

// Works like the fetch but carries a value: false with an empty error is a normal result, and only
// a filled error text throws.
engine::Task<bool> ActivateOnMainThread(std::shared_ptr<RemoteConfigService> service) {
    engine::MainThreadCompletion<bool> activated;
    service->ActivateAsync([activated](RemoteConfigService::ActivateResult result) {
        if (result.error.empty()) {
            activated.SetResult(result.activated);
        } else {
            activated.SetException(std::make_exception_ptr(std::runtime_error(
                "the remote configuration's activation failed: " + result.error)));
        }
    });
    const bool result = co_await activated;
    co_return result;
}

}  // namespace

std::vector<ManagerType> RemoteConfig::GetInstanceTypes() {
    return {ManagerType::Of<RemoteConfig>()};
}

void RemoteConfig::Initialize(Context& context) {
    // Must be set before the update starts, since the operation copies this reference as its first
    // step. A missing manager is not reported here; the operation finds the reference unset and
    // throws.
    firebaseApp = context.GetManager<FirebaseApp>();
    UpdateRemoteConfigAsync();
}

void RemoteConfig::UpdateRemoteConfigAsync() {
    UpdateRemoteConfig().Forget("RemoteConfig.UpdateRemoteConfigAsync");
}

// After each wait the manager may be gone; being bound, the operation then ends without
// touching it.
engine::BoundTask<> RemoteConfig::UpdateRemoteConfig() {
    const engine::Ref<FirebaseApp> backendManager = firebaseApp;
    FirebaseApp* backend = backendManager.Get();
    if (backend == nullptr) {
        // Two cases give a null pointer. A reference that was never set means a wrong manager list
        // and is raised as an error; one whose manager has since been destroyed ends the operation
        // quietly.
        if (backendManager.IsUnset()) {
            throw NullReferenceError(
                "RemoteConfig found no FirebaseApp manager; it must stand before RemoteConfig in "
                "the manager list");
        }
        co_return;  // the backend's manager is gone, which reads as unavailable
    }
    const bool available = co_await backend->IsAvailableAsync();
    if (!available) {
        co_return;
    }
    // This shared pointer keeps the service alive across the waits below, and all later steps use
    // this same object even if the hub would return another by then.
    const std::shared_ptr<RemoteConfigService> instance = services::ServiceHub::GetRemoteConfig();
    if (instance == nullptr) {
        throw NullReferenceError("no remote configuration service is installed");
    }
    // The fetch has to finish first, because activation puts the fetched values into use. If
    // either throws, nothing is stored: on a first run the getters stay empty, on a repeated one
    // the earlier handle remains.
    co_await FetchOnMainThread(instance, std::chrono::milliseconds::zero());
    const bool activated = co_await ActivateOnMainThread(instance);
    static_cast<void>(activated);  // a configuration equal to the active one is fine too
    // Stored before the listener is added: an update may arrive on the service's thread before
    // AddConfigUpdateListener has even returned.
    remoteConfig.store(instance, std::memory_order_release);
    const auto id = instance->AddConfigUpdateListener(
        [this](RemoteConfigService& sender, const services::ConfigUpdateEventArgs& arguments) {
            OnConfigUpdate(sender, arguments);
        });
    // The service is stored beside the id so that removal goes to the object that issued it. No
    // wait stands between subscribing and this line, so the manager cannot be destroyed on the
    // main thread with a listener it has not recorded.
    subscriptions.push_back({instance, id});
}

void RemoteConfig::OnConfigUpdate(RemoteConfigService&,
                                  const services::ConfigUpdateEventArgs& arguments) {
    if (arguments.error != services::ConfigUpdateError::None) {
        engine::Log::Plain(fmt::format(fmt::runtime(kConfigUpdateErrorFormat),
                                       services::ConfigUpdateErrorName(arguments.error)),
                           kTypeName);
        return;
    }
    // Besides this atomic handle, the only field used on this thread is liveActivations, a const
    // pointer that is never reassigned, so copying it needs no lock.
    const std::shared_ptr<RemoteConfigService> configuration = Configuration();
    if (configuration == nullptr) {
        return;
    }
    configuration->ActivateAsync(
        [activations = liveActivations](RemoteConfigService::ActivateResult) {
            engine::MainThreadQueue::Post([activations] { OnLiveActivationEnded(*activations); });
        });
}

void RemoteConfig::OnLiveActivationEnded(LiveActivations& activations) {
    // The activation's result is not looked at, so a failed one counts too. After two runs of
    // UpdateRemoteConfigAsync there are two listeners, and one update then adds 2.
    ++activations.completed;
}

void RemoteConfig::OnDestroy() {
    for (const auto& subscription : subscriptions) {
        subscription.service->RemoveConfigUpdateListener(subscription.id);
    }
    subscriptions.clear();
}

std::optional<std::string> RemoteConfig::GetString(std::string_view key) const {
    // Loaded once into a local, so the null test and the read see the same service and it stays
    // alive for the whole call. The other getters follow the same pattern.
    const auto configuration = Configuration();
    if (configuration == nullptr) {
        return std::nullopt;
    }
    return configuration->GetValue(key).StringValue();
}

std::optional<bool> RemoteConfig::GetBool(std::string_view key) const {
    const auto configuration = Configuration();
    if (configuration == nullptr) {
        return std::nullopt;
    }
    return configuration->GetValue(key).BooleanValue();
}

// An empty answer and a missing key differ: GetLong(key).value_or(3) gives 3 while there is no
// configuration, but 0 once there is one that lacks the key.
std::optional<std::int64_t> RemoteConfig::GetLong(std::string_view key) const {
    const auto configuration = Configuration();
    if (configuration == nullptr) {
        return std::nullopt;
    }
    return configuration->GetValue(key).LongValue();
}

std::optional<double> RemoteConfig::GetDouble(std::string_view key) const {
    const auto configuration = Configuration();
    if (configuration == nullptr) {
        return std::nullopt;
    }
    return configuration->GetValue(key).DoubleValue();
}

std::optional<std::vector<std::uint8_t>> RemoteConfig::GetByteArray(std::string_view key) const {
    const auto configuration = Configuration();
    if (configuration == nullptr) {
        return std::nullopt;
    }
    return configuration->GetValue(key).ByteArrayValue();
}

std::size_t RemoteConfig::KeyCount() const {
    const auto configuration = Configuration();
    // A configuration without keys also gives 0; HasConfiguration tells the two apart.
    return configuration == nullptr ? 0 : configuration->Keys().size();
}

nlohmann::json RemoteConfigReport() {
    const Context* context = Context::Current();
    const RemoteConfig* manager =
        context == nullptr ? nullptr : context->GetManager<RemoteConfig>();
    // Null both when no context is published and when the context has no such manager. The report
    // keeps the same three entries in either case, so its readers need no separate test for a
    // missing one.
    if (manager == nullptr) {
        return {{"held", false}, {"keys", 0}, {"liveActivations", 0}};
    }
    return {{"held", manager->HasConfiguration()},
            {"keys", manager->KeyCount()},
            {"liveActivations", manager->LiveActivationsCompleted()}};
}

void RegisterRemoteConfigComponents() {
    engine::ComponentRegistry::Register<RemoteConfig>();
    engine::ComponentRegistry::Register<GameAnalyticsRemoteConfig>();
}

}  // namespace OrvFramework::Fw
