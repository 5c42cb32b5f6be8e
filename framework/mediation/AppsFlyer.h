#pragma once

#include <string_view>

#include "services/EventParameters.h"

namespace engine {
class Component;
}

namespace OrvFramework::Fw {

// The framework's attribution wrapper: turns the framework's calls into calls of the
// attribution SDK installed in services::ServiceHub. It holds nothing itself.
class AppsFlyer {
  public:
    // Reads the settings asset: debug mode := appsFlyerDebug; initialises the SDK with
    // appsFlyerSdkKey (never logged in the clear) and the application's identifier; starts it.
    // A missing settings asset or SDK writes one error line and starts nothing.
    void StartSdk(engine::Component& owner);

    // A new map with the one entry key = value, sent as the SDK event `eventName`.
    void TrackEvent(std::string_view eventName, std::string_view key, std::string_view value);
    // Sent as it is, in entry order, whether or not the SDK has been started. Dropped when no
    // SDK is installed (StartSdk has said so).
    void TrackEvent(std::string_view eventName, const services::EventParameters& data);
};

}  // namespace OrvFramework::Fw
