#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/Context.h"
#include "framework/fw/PerformanceMonitor.h"
#include "framework/mediation/FirebaseApp.h"
#include "framework/mediation/MediationManager.h"
#include "services/AnalyticsLog.h"
#include "services/ServiceHub.h"
#include "services/StandInOptions.h"
#include "support/ContextBootTest.h"
#include "support/Patience.h"
#include "support/TempFolder.h"

namespace mediation_test {

using OrderedJson = nlohmann::ordered_json;

// The settings asset of a fixture start-up and the managers it lists, in order.
struct StartUpSettings {
    bool enabledLog = true;
    float logIntervalSeconds = 3.0f;
    std::vector<std::string> managers{"FirebaseApp", "PerformanceMonitor", "MediationManager"};
};

// One line of analytics.jsonl.
struct SentEvent {
    std::string destination;
    std::string event;
    std::vector<std::pair<std::string, std::string>> params;  // in the order sent
};

// The real start-up over fixture assets: a settings resource listing one-component manager
// templates, the local stand-ins over the fixture's data folder (with an optional
// services.json), and frames driven by hand. A frame step of 0.25 s keeps game time exact in
// single precision.
class MediationStartUp : public testsupport::ContextBootTest<> {
  protected:
    static constexpr float kStep = 0.25f;

    MediationStartUp() {
        OrvFramework::Fw::RegisterMediationComponents();
        OrvFramework::Fw::RegisterPerformanceComponents();
    }

    void WriteServiceOptions(const nlohmann::json& options) {
        testsupport::WriteFile(data_ / std::string(services::StandInOptions::FileName),
                               options.dump());
    }

    // Installs the stand-ins (a test may replace one afterwards, before Start).
    void InstallServices() {
        services::ServiceHub::InstallStandIns(data_.Path());
        servicesInstalled_ = true;
    }

    OrvFramework::Fw::Context& Start(const StartUpSettings& settings = {}) {
        if (!servicesInstalled_) {
            InstallServices();
        }
        std::vector<std::string> guids;
        for (const auto& name : settings.managers) {
            guids.push_back("fixture" + name);
            WriteManagerTemplate(guids.back(), name, {{"type", name}});
        }
        WriteSettings(guids, {{"enabledLog", settings.enabledLog},
                              {"logIntervalSeconds", settings.logIntervalSeconds},
                              {"appsFlyerSdkKey", kSdkKey},
                              {"appsFlyerDebug", false}});
        return Boot();
    }

    // Frames, with a little real time for the services' threads between them.
    bool FramesUntil(const std::function<bool()>& condition) {
        return testsupport::WaitFor(condition, [this] { Frame(kStep); });
    }
    // Real time only: no frame runs, so nothing handed to the main thread runs either.
    static bool WaitWithoutFrames(const std::function<bool()>& condition) {
        return testsupport::WaitFor(condition);
    }

    // Real time passes while the backend's thread answers; no frame runs meanwhile.
    static bool WaitForBackendAnswer() {
        auto* backend = Manager<OrvFramework::Fw::FirebaseApp>();
        return backend != nullptr &&
               WaitWithoutFrames([backend] { return backend->IsAvailable(); });
    }

    // Frames of kStep until game time reaches `seconds`.
    void RunUntilGameTime(double seconds) {
        while (engine::Time::GameTime() < seconds - 1e-6) {
            Frame(kStep);
        }
    }

    std::vector<SentEvent> Events() const {
        std::vector<SentEvent> events;
        std::ifstream in(data_ / std::string(services::AnalyticsLog::FileName));
        for (std::string line; std::getline(in, line);) {
            const auto json = OrderedJson::parse(line);
            SentEvent event{
                json.at("destination").get<std::string>(), json.at("event").get<std::string>(), {}};
            for (const auto& [key, value] : json.at("params").items()) {
                event.params.emplace_back(key, value.get<std::string>());
            }
            events.push_back(std::move(event));
        }
        return events;
    }

    std::vector<SentEvent> EventsNamed(std::string_view name, std::string_view destination) const {
        std::vector<SentEvent> found;
        for (auto& event : Events()) {
            if (event.event == name && event.destination == destination) {
                found.push_back(std::move(event));
            }
        }
        return found;
    }

    static std::vector<std::string> Keys(const SentEvent& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.params) {
            keys.push_back(key);
        }
        return keys;
    }

    static constexpr const char* kSdkKey = "fixture-sdk-key-0123456789";
    static constexpr std::string_view kAttribution = services::AnalyticsLog::AttributionDestination;
    static constexpr std::string_view kAppBackend = services::AnalyticsLog::AppBackendDestination;

    bool servicesInstalled_ = false;
};

}  // namespace mediation_test
