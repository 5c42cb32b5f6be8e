/*
 * Starts the outside services once consent has been answered, then sends events to them by target
 * flags. Initialize stores the FirebaseApp reference before it asks for consent, because the
 * answer runs the start-up chain from StartServices on. That chain sets the session clock before
 * any event is built, and the periodic loop later reads the clock at each send. Pause and focus
 * notices restart the same clock through SetPaused. Both SendEvent overloads are the single way
 * out for the start-up event, the periodic event and the callers' own events.
 */
#include "framework/mediation/MediationManager.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/application/Application.h"
#include "engine/async/FrameWait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/fw/Context.h"
#include "framework/fw/EventNumber.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/mediation/AdSettings.h"
#include "framework/qel/BuilderInfo.h"
#include "platform/PlatformBridge.h"

namespace OrvFramework::Fw {

// The true given here wins over the false written beside the field, so start-up, which passes the
// negation, hands false to the ad settings.
MediationManager::MediationManager() : trackingFlag(true) {}

std::vector<ManagerType> MediationManager::GetInstanceTypes() {
    return {ManagerType::Of<MediationManager>()};
}

void MediationManager::OnCreate() {
    engine::Application::OnApplicationPause()
        .Subscribe([this](const bool& paused) { SetPaused(paused); })
        .AddTo(*this);
    // Focus is inverted so that both notices speak of being paused: focused = false becomes paused
    // = true. AddTo ties each subscription to this manager, whose pointer the handlers hold.
    engine::Application::OnApplicationFocus()
        .Subscribe([this](const bool& focused) { SetPaused(!focused); })
        .AddTo(*this);
}

void MediationManager::Initialize(Context& context) {
    firebaseApp = context.GetManager<FirebaseApp>();
    if (firebaseApp.Get() == nullptr) {
        engine::Log::Error(
            "no FirebaseApp is registered ahead of the MediationManager; events for the "
            "FirebaseApp destination are dropped",
            Owner().Name());
    }
    Platform::PlatformBridge::RequestConsent(
        [this](const std::string& text, bool flag) { OnConsentResult(text, flag); });
}

void MediationManager::OnConsentResult(const std::string&, bool) {
    StartServices();
}

void MediationManager::Init(const std::string&, bool) {
    StartServices();
}

void MediationManager::StartServices() {
    if (servicesStarted) {
        engine::Log::Plain("the outside services have started already; this start is ignored",
                           Owner().Name());
        return;
    }
    // Set before the operation begins, so a second call that comes while it still waits for the
    // context is turned away. Nothing resets it: a start that ended early for lack of settings is
    // not repeated by a later Init.
    servicesStarted = true;
    StartServicesAsync().Forget("MediationManager.StartServices");
}

engine::BoundTask<> MediationManager::StartServicesAsync() {
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (settings == nullptr) {
        // Without the settings nothing can be started, and the gate stays closed.
        engine::Log::Error(
            "the settings asset cannot be loaded; the outside services are not started",
            Owner().Name());
        co_return;
    }
    AudienceNetwork::AdSettings::SetTrackingFlag(!trackingFlag);
    AudienceNetwork::AdSettings::SetOptions({std::string(kAdSettingsOption)}, 0, 0);
    appsFlyer.StartSdk(*this);
    sessionStartUnixSeconds = NowUnixSeconds();
    // The first session counts from game time 0, not from the moment of this call; later sessions
    // count from their resume.
    sessionStartTime = 0.0f;
    if (settings->enabledLog) {
        const float intervalSeconds = settings->logIntervalSeconds;
        // Runs as an operation of its own, so the gate does not depend on how the start-up event
        // fares.
        SendStartLogs();
        co_await StartScheduleLogAsync(intervalSeconds);
    }
    // Must stay the last step: an early return or an exception above leaves the gate closed.
    isExistsCMPRequest = true;
}

void MediationManager::SendStartLogs() {
    SendStartLogsAsync().Forget("MediationManager.SendStartLogs");
}

engine::BoundTask<> MediationManager::SendStartLogsAsync() {
    // Only the moment matters here, so the context itself is discarded.
    co_await Context::GetContextAsync();
    SendEvent(kStartEventName, MakeStartLogData(), EventTarget::All);
}

services::EventParameters MediationManager::MakeStartLogData() const {
    services::EventParameters data;
    data.Set(kBuildTypeKey, Qel::BuilderInfo::NameOf(Qel::BuilderInfo::CurrentBuildType()));
    data.Set(kSystemMemoryKey, FormatEventNumber(engine::Application::SystemMemorySize()));
    data.Set(kQualityLevelKey, FormatEventNumber(engine::Application::QualityLevel()));
    return data;
}

// The gate waits for the context even when the interval is refused, so that it opens at the
// same point of the start-up either way.
engine::BoundTask<> MediationManager::StartScheduleLogAsync(float intervalSeconds) {
    // An interval of 30 passes; 0, -5, NaN and infinity are refused. Infinity is why isfinite is
    // needed, since it would pass the comparison with zero.
    const bool usable = std::isfinite(intervalSeconds) && intervalSeconds > 0.0f;
    if (!usable) {
        engine::Log::Error("logIntervalSeconds is " + FormatEventNumber(intervalSeconds) +
                               "; it must be a positive number of seconds, so no periodic "
                               "performance event is sent",
                           Owner().Name());
    }
    Context* context = co_await Context::GetContextAsync();
    if (!usable) {
        co_return;
    }
    // Started without being awaited: the loop has no end of its own, so waiting for it would keep
    // the gate closed. It takes a Ref because the context may go away between two sends.
    ScheduleLogLoop(engine::Ref<Context>(context), intervalSeconds, DestroyToken())
        .Forget("MediationManager.ScheduleLogLoop");
}

// The token is this manager's: a wait that resumes normally finds the manager alive.
engine::Task<> MediationManager::ScheduleLogLoop(engine::Ref<Context> context,
                                                 float intervalSeconds,
                                                 engine::CancellationToken token) {
    while (true) {
        // The wait comes first, so with an interval of 30 the first event leaves about 30 seconds
        // after the loop starts, not at once. Each new wait begins after the previous send.
        co_await engine::Delay(intervalSeconds, token);
        const Context* current = context.Get();
        if (current == nullptr) {
            co_return;
        }
        SendPerformanceEvent(*current);
    }
}

void MediationManager::SendPerformanceEvent(const Context& context) {
    services::EventParameters data;
    if (PerformanceMonitor* monitor = context.GetManager<PerformanceMonitor>()) {
        data = monitor->MakePerformanceLogData();
    } else if (!reportedMissingMonitor) {
        reportedMissingMonitor = true;
        engine::Log::Error(
            "no PerformanceMonitor is registered; the periodic event carries only its session "
            "entries",
            Owner().Name());
    }
    // One reading serves both the game time and the session length, so the two entries of an event
    // agree with each other.
    const float now = static_cast<float>(engine::Time::GameTime());
    data.Set(kGameTimeKey, FormatEventNumber(now));
    data.Set(kSessionStartKey, FormatEventNumber(sessionStartUnixSeconds));
    // Example: after a resume at game time 90, an event at 120 reports 30. Without any resume, the
    // same event reports 120.
    data.Set(kSessionLengthKey, FormatEventNumber(now - sessionStartTime));
    // Runs last, so the callback sees the complete map. What it returns replaces the map entirely;
    // entries it leaves out are not sent.
    if (scheduleCustomCallback) {
        data = scheduleCustomCallback(std::move(data));
    }
    SendEvent(kPerformanceEventName, std::move(data), EventTarget::All);
}

void MediationManager::SendEvent(std::string_view eventName, std::string_view key,
                                 std::string_view value, EventTarget targets) {
    if (HasFlag(targets, EventTarget::AppsFlyer)) {
        appsFlyer.TrackEvent(eventName, key, value);
    }
    if (HasFlag(targets, EventTarget::FirebaseApp)) {
        // Looked up at each send, because the referenced manager may be missing or gone; the event
        // is then dropped for this target while the other target still gets it.
        if (FirebaseApp* backend = firebaseApp.Get()) {
            backend->LogEvent(std::string(eventName), std::string(key), std::string(value));
        }
    }
}

void MediationManager::SendEvent(std::string_view eventName, services::EventParameters data,
                                 EventTarget targets) {
    if (HasFlag(targets, EventTarget::AppsFlyer)) {
        // This target must come first: it reads the map in place, while the branch below moves the
        // map away.
        appsFlyer.TrackEvent(eventName, data);
    }
    if (HasFlag(targets, EventTarget::FirebaseApp)) {
        if (FirebaseApp* backend = firebaseApp.Get()) {
            backend->LogEvent(std::string(eventName), std::move(data));
        }
    }
}

void MediationManager::SetScheduleCustomCallback(ScheduleCustomCallback callback) {
    // An empty callback turns the step off, since the periodic send tests it before calling.
    scheduleCustomCallback = std::move(callback);
}

// A pause changes nothing but the flag; the first resume after it begins a new session. The
// pause and focus notices of one trip to the background both arrive, and only the first counts.
void MediationManager::SetPaused(bool paused) {
    // The flag starts as false, so a focus notice at launch does not restart the session. On a
    // trip to the background, pause sets the flag and the loss of focus is ignored; on return,
    // whichever notice comes first restarts the clock and the other finds nothing to change.
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    if (!paused) {
        // Both halves of the session clock are renewed together; renewing one alone would pair the
        // start of one session with the length of another.
        sessionStartUnixSeconds = NowUnixSeconds();
        sessionStartTime = static_cast<float>(engine::Time::GameTime());
    }
}

void MediationManager::SetUnixClock(UnixClock clock) {
    // Takes effect at the next reading; a session start already recorded is kept.
    unixClock = std::move(clock);
}

std::int64_t MediationManager::NowUnixSeconds() const {
    if (unixClock) {
        return unixClock();
    }
    // The cast drops the fraction: 12.9 seconds becomes 12.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RegisterMediationComponents() {
    engine::ComponentRegistry::Register<FirebaseApp>();
    engine::ComponentRegistry::Register<MediationManager>();
}

}  // namespace OrvFramework::Fw
