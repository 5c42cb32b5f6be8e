#pragma once

#include <string_view>

#include "services/EventParameters.h"

namespace services {

// The attribution SDK. Called on the main thread; nothing it returns is used, and it calls
// nothing back.
class Attribution {
  public:
    virtual ~Attribution() = default;

    virtual void SetDebugMode(bool enabled) = 0;
    // The SDK key and the application's identifier come from the settings asset.
    virtual void Initialize(std::string_view sdkKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    // Accepted whether or not the SDK has been started; parameters kept in entry order.
    virtual void SendEvent(std::string_view eventName, const EventParameters& parameters) = 0;
};

}  // namespace services
