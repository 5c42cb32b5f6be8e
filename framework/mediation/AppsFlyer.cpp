/*
 * Forwards start-up and events to the attribution SDK, which is looked up again on each call
 * instead of being stored. StartSdk configures, initialises and starts it from the settings asset.
 * The key/value TrackEvent wraps its pair in a map and hands it to the map overload, the one place
 * that sends.
 */
#include "framework/mediation/AppsFlyer.h"

#include <memory>
#include <string>

#include "engine/application/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/ProjectSettings.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Fw {

void AppsFlyer::StartSdk(engine::Component& owner) {
    const ProjectSettings* settings = ProjectSettings::Instance();
    const std::shared_ptr<services::Attribution> sdk = services::ServiceHub::GetAttribution();
    if (settings == nullptr || sdk == nullptr) {
        // When both are missing, only the settings message is written.
        engine::Log::Error(settings == nullptr
                               ? "the settings asset cannot be loaded; the attribution SDK is not "
                                 "started"
                               : "no attribution SDK is installed; attribution events are dropped",
                           owner.Owner().Name());
        return;
    }
    sdk->SetDebugMode(settings->appsFlyerDebug);
    // The SDK of this system takes no owner: nothing calls back into the component.
    sdk->Initialize(settings->appsFlyerSdkKey.value_or(std::string()),
                    engine::Application::Identifier());
    sdk->Start();
}

void AppsFlyer::TrackEvent(std::string_view eventName, std::string_view key,
                           std::string_view value) {
    services::EventParameters data;
    data.Set(key, std::string(value));
    TrackEvent(eventName, data);
}

void AppsFlyer::TrackEvent(std::string_view eventName, const services::EventParameters& data) {
    // The local shared pointer keeps the SDK alive until SendEvent returns.
    if (const std::shared_ptr<services::Attribution> sdk = services::ServiceHub::GetAttribution()) {
        sdk->SendEvent(eventName, data);
    }
}

}  // namespace OrvFramework::Fw
