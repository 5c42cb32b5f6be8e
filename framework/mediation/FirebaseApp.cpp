/*
 * Holds back events and installation-id requests until a dependency check has settled a shared
 * Availability record. Initialize fetches the backend and starts the check, whose answer goes
 * through OnDependencyChecked to Settle. The LogEvent overloads start SendWhenAvailable
 * coroutines; these, like GetInstallationIdAsync, copy the backend pointer, await
 * IsAvailableAsync, then call the backend or end early. Initialize has to come before them,
 * because the pointer is copied before the wait.
 */
#include "framework/mediation/FirebaseApp.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadCompletion.h"
#include "engine/async/SuppressCancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Redact.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Fw {

void FirebaseApp::Availability::Settle(bool available) {
    // The value has to be stored before the flag. In the other order a reader could see the check
    // as done while isAvailable is still false, and drop an event although the backend is
    // available.
    isAvailable.store(available, std::memory_order_relaxed);
    dependencyChecked.store(true, std::memory_order_release);
}

std::vector<ManagerType> FirebaseApp::GetInstanceTypes() {
    return {ManagerType::Of<FirebaseApp>()};
}

void FirebaseApp::Initialize(Context&) {
    backend = services::ServiceHub::GetAppBackend();
    if (backend == nullptr) {
        engine::Log::Error(
            "no app backend is installed; it is treated as unavailable and its events are dropped",
            kTypeName);
        availability->Settle(false);
    } else {
        backend->CheckAndFixDependencies(
            [state = availability](services::DependencyCheckResult result) {
                OnDependencyChecked(*state, result);
            });
    }
    // Comes after backend is assigned, since the coroutine copies that pointer. With no backend
    // the state is already settled as unavailable, so the logged line is the prefix alone.
    ReportInstallationId().Forget("FirebaseApp.LogInstallationId");
}

void FirebaseApp::OnDependencyChecked(Availability& state,
                                      const services::DependencyCheckResult& result) {
    if (state.IsDependencyChecked()) {
        return;  // the first answer stands for the run
    }
    bool available = false;
    // A missing status means the check itself failed, so result.error is logged; a status other
    // than Available is logged by name. Both leave available false.
    if (!result.status.has_value()) {
        engine::Log::Error(std::string(kCheckFailedPrefix) + result.error, kTypeName);
    } else if (*result.status == services::DependencyStatus::Available) {
        available = true;
    } else {
        engine::Log::Error(
            std::string(kUnavailablePrefix) + services::DependencyStatusName(*result.status),
            kTypeName);
    }
    // Settling comes last, so the error line is written before a waiting coroutine can see the
    // answer.
    state.Settle(available);
}

bool FirebaseApp::IsAvailable() const {
    // The flag is tested first: its acquire load is what makes the relaxed read of the value
    // valid.
    return IsDependencyChecked() && availability->isAvailable.load(std::memory_order_relaxed);
}

engine::Task<bool> FirebaseApp::IsAvailableAsync() {
    // This copy keeps the record alive across the wait, so nothing after it needs the manager.
    const std::shared_ptr<const Availability> state = availability;
    if (!state->IsDependencyChecked()) {
        // Made in a statement of its own: g++ 12 destroys the captures of a lambda written
        // inside a co_await operand twice.
        engine::FrameWait checked =
            engine::WaitUntil([state] { return state->IsDependencyChecked(); }, DestroyToken());
        // Destroying the manager's object cancels the wait; the cancellation arrives here as a
        // bool instead of ending the coroutine, and is answered with false.
        const bool cancelled = co_await engine::SuppressCancellation(std::move(checked));
        if (cancelled) {
            co_return false;
        }
    }
    co_return state->isAvailable.load(std::memory_order_relaxed);
}

void FirebaseApp::LogEvent(std::string eventName, std::string key, std::string value) {
    SendWhenAvailable(std::move(eventName), std::move(key), std::move(value))
        .Forget("FirebaseApp.LogEvent");
}

void FirebaseApp::LogEvent(std::string eventName,
                           std::shared_ptr<const services::EventParameters> data) {
    SendWhenAvailable(std::move(eventName), std::move(data)).Forget("FirebaseApp.LogEvent");
}

void FirebaseApp::LogEvent(std::string eventName, services::EventParameters data) {
    LogEvent(std::move(eventName),
             std::make_shared<const services::EventParameters>(std::move(data)));
}

// The manager may be gone once the wait is over, so only what was copied before it is used.
engine::Task<> FirebaseApp::SendWhenAvailable(std::string eventName, std::string key,
                                              std::string value) {
    const std::shared_ptr<services::AppBackend> service = backend;
    const bool available = co_await IsAvailableAsync();
    if (!available) {
        co_return;
    }
    service->LogEvent(eventName, key, value);
}

engine::Task<> FirebaseApp::SendWhenAvailable(
    std::string eventName, std::shared_ptr<const services::EventParameters> data) {
    const std::shared_ptr<services::AppBackend> service = backend;
    const bool available = co_await IsAvailableAsync();
    if (!available) {
        co_return;
    }
    // Tested only after the wait, so a null map is dropped silently when the backend is
    // unavailable and becomes the logged error of LogEvent when it is available.
    if (data == nullptr) {
        throw std::invalid_argument("event " + eventName + " was given no parameter map");
    }
    service->LogEvent(eventName, *data);
}

engine::Task<std::optional<std::string>> FirebaseApp::GetInstallationIdAsync() {
    const std::shared_ptr<services::AppBackend> service = backend;
    const bool available = co_await IsAvailableAsync();
    if (!available) {
        co_return std::nullopt;
    }
    engine::MainThreadCompletion<std::optional<std::string>> reply;
    // The callback holds its own copy of the completion, which shares its result with the one
    // awaited below, so the answer does not depend on this coroutine's frame.
    service->RequestInstallationId(
        [reply](std::optional<std::string> id) { reply.SetResult(std::move(id)); });
    std::optional<std::string> id = co_await reply;
    co_return id;
}

engine::Task<> FirebaseApp::ReportInstallationId() {
    const std::optional<std::string> id = co_await GetInstallationIdAsync();
    // LogInstallationId is static and uses no member, so it can run even if the manager was
    // destroyed during the wait.
    LogInstallationId(id);
}

void FirebaseApp::LogInstallationId(const std::optional<std::string>& id) {
    std::string line(kInstallationIdPrefix);
    if (id.has_value()) {
        line += engine::Redact(*id);
    }
    engine::Log::Plain(line, kTypeName);
}

}  // namespace OrvFramework::Fw
