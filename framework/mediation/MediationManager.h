#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/BoundTask.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "framework/fw/ManagerBase.h"
#include "framework/mediation/AppsFlyer.h"
#include "framework/mediation/EventTarget.h"
#include "framework/mediation/FirebaseApp.h"
#include "services/EventParameters.h"

namespace OrvFramework::Fw {

// The hub of attribution and analytics, and the start-up gate. Its Initialize asks the platform
// bridge for consent; the answer (which comes before Initialize returns) starts the outside
// services once: the ad settings, the attribution SDK, the session clock and, when the settings
// asset enables logging, the start-up event and the periodic performance event. Then the gate
// IsExistsCMPRequest opens. The game-system scene loads the first content scene only after it.
//
// With enabledLog off the gate opens inside Initialize. With it on, it opens at the first
// per-frame test that finds the context published, once the periodic routine has started.
class MediationManager final : public ManagerBase {
    ORV_COMPONENT(MediationManager)

  public:
    using ScheduleCustomCallback =
        std::function<services::EventParameters(services::EventParameters)>;
    // The current UTC time in whole seconds since 1970-01-01.
    using UnixClock = std::function<std::int64_t()>;

    static constexpr std::string_view kStartEventName = "startup_info";
    static constexpr std::string_view kBuildTypeKey = "build_type";
    static constexpr std::string_view kSystemMemoryKey = "system_memory_mb";
    static constexpr std::string_view kQualityLevelKey = "quality_level";

    static constexpr std::string_view kPerformanceEventName = "performance";
    static constexpr std::string_view kGameTimeKey = "game_time";
    static constexpr std::string_view kSessionStartKey = "session_start_unix";
    static constexpr std::string_view kSessionLengthKey = "session_game_time";

    // The option handed to the ad settings at start-up.
    static constexpr std::string_view kAdSettingsOption = "no-personal-data";

    MediationManager();

    std::vector<ManagerType> GetInstanceTypes() override;
    // Takes FirebaseApp from the context (one error line when there is none: events for it are
    // then dropped) and asks for consent, which starts the services.
    void Initialize(Context& context) override;

    // The start-up gate: true once the service start-up has finished.
    bool IsExistsCMPRequest() const { return isExistsCMPRequest; }

    // Fan-out by flags: the AppsFlyer bit sends to the attribution SDK at once; the FirebaseApp
    // bit hands the event to the FirebaseApp manager, which holds it until the backend has
    // answered; GameAnalytics and other bits select nothing.
    void SendEvent(std::string_view eventName, std::string_view key, std::string_view value,
                   EventTarget targets);
    void SendEvent(std::string_view eventName, services::EventParameters data, EventTarget targets);

    // Fire and forget: the start-up event, once the context is ready.
    void SendStartLogs();
    // Applied to the periodic event's map before each send; read at every send.
    void SetScheduleCustomCallback(ScheduleCustomCallback callback);
    // Starts the services unless they have started already; both arguments are ignored.
    void Init(const std::string& text, bool flag);

    // The attribution wrapper.
    Fw::AppsFlyer& AppsFlyer() { return appsFlyer; }

    // The session clock.
    std::int64_t SessionStartUnixSeconds() const { return sessionStartUnixSeconds; }
    float SessionStartTime() const { return sessionStartTime; }
    bool IsPaused() const { return isPaused; }
    // Replaces the wall clock of the session start (tests); null restores the system clock.
    void SetUnixClock(UnixClock clock);

  protected:
    void OnCreate() override;

  private:
    void OnConsentResult(const std::string& text, bool flag);
    void StartServices();
    engine::BoundTask<> StartServicesAsync();
    engine::BoundTask<> SendStartLogsAsync();
    engine::BoundTask<> StartScheduleLogAsync(float intervalSeconds);
    engine::Task<> ScheduleLogLoop(engine::Ref<Context> context, float intervalSeconds,
                                   engine::CancellationToken token);
    void SendPerformanceEvent(const Context& context);
    services::EventParameters MakeStartLogData() const;
    void SetPaused(bool paused);
    std::int64_t NowUnixSeconds() const;

    ScheduleCustomCallback scheduleCustomCallback;
    std::int64_t sessionStartUnixSeconds = 0;
    float sessionStartTime = 0.0f;
    bool trackingFlag = false;
    bool isPaused = false;
    bool isExistsCMPRequest = false;
    engine::Ref<FirebaseApp> firebaseApp;
    Fw::AppsFlyer appsFlyer;

    // Set when the start-up begins: a second consent answer or Init starts nothing again.
    bool servicesStarted = false;
    // The periodic event found no PerformanceMonitor once already; said once.
    bool reportedMissingMonitor = false;
    UnixClock unixClock;
};

// Registers FirebaseApp and MediationManager with the component registry.
void RegisterMediationComponents();

}  // namespace OrvFramework::Fw
