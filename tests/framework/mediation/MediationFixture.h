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
#include "framework/qel/FilePrefs.h"
#include "services/AnalyticsLog.h"
#include "services/ServiceHub.h"
#include "services/StandInOptions.h"
#include "services/TempFolder.h"
#include "support/EngineTest.h"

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

// The real start-up over fixture assets: a settings resource listing fixture manager templates,
// a Context on an object of the test scene, the local stand-ins over a fresh data folder (with
// an optional services.json), and frames driven by hand. A frame step of 0.25 s keeps game
// time exact in single precision.
class MediationStartUp : public testsupport::EngineTest {
  protected:
    static constexpr float kStep = 0.25f;

    MediationStartUp() {
        OrvFramework::ResetFrameworkState();
        engine::ComponentRegistry::Register<OrvFramework::Fw::Context>();
        OrvFramework::Fw::RegisterMediationComponents();
        OrvFramework::Fw::RegisterPerformanceComponents();
        OrvFramework::Qel::FilePrefs::SetDirectory(data_.Path());
    }
    ~MediationStartUp() override { OrvFramework::ResetFrameworkState(); }

    void WriteServiceOptions(const nlohmann::json& options) {
        testing_support::WriteFile(data_ / std::string(services::StandInOptions::FileName),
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
        nlohmann::json list = nlohmann::json::array();
        for (const auto& name : settings.managers) {
            const std::string guid = "fixture" + name;
            const nlohmann::json document{
                {"guid", guid},
                {"objects", {{{"name", name}, {"components", {{{"type", name}}}}}}}};
            testing_support::WriteFile(assets_ / (name + ".template.json"), document.dump());
            list.push_back({{"template", guid}});
        }
        const nlohmann::json project{{"enabledLog", settings.enabledLog},
                                     {"logIntervalSeconds", settings.logIntervalSeconds},
                                     {"appsFlyerSdkKey", kSdkKey},
                                     {"appsFlyerDebug", false},
                                     {"managerSettings", {{"_managers", list}}}};
        std::filesystem::create_directories(assets_.Path() / "resources");
        testing_support::WriteFile(assets_.Path() / "resources" / "ProjectSettings.json",
                                   project.dump());
        engine::AssetDatabase::SetRoot(assets_.Path());
        return Create("GameSystem").AddComponent<OrvFramework::Fw::Context>();
    }

    template <class T>
    static T* Manager() {
        auto* context = OrvFramework::Fw::Context::Current();
        return context == nullptr ? nullptr : context->GetManager<T>();
    }

    // Real time passes while the backend's thread answers; no frame runs meanwhile.
    static bool WaitForBackendAnswer() {
        auto* backend = Manager<OrvFramework::Fw::FirebaseApp>();
        for (int i = 0; i < 5000 && backend != nullptr && !backend->IsAvailable(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return backend != nullptr && backend->IsAvailable();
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

    testing_support::TempFolder assets_;
    testing_support::TempFolder data_;
    bool servicesInstalled_ = false;
};

}  // namespace mediation_test
