#pragma once

#include <memory>
#include <string>

#include "services/AnalyticsLog.h"
#include "services/Attribution.h"

namespace services {

// The attribution SDK as it behaves on a desktop, with no network: it remembers its debug flag,
// key and app id, and appends every event to the analytics log under the destination
// "attribution", started or not. The key and the app id reach the log only in their redacted
// form. In debug mode each event also gives a plain log line (name and parameter count).
class LocalAttribution : public Attribution {
  public:
    explicit LocalAttribution(std::shared_ptr<AnalyticsLog> analytics);

    void SetDebugMode(bool enabled) override;
    void Initialize(std::string_view sdkKey, std::string_view appId) override;
    void Start() override;
    void SendEvent(std::string_view eventName, const EventParameters& parameters) override;

    bool IsDebugMode() const { return debug_; }
    bool IsInitialized() const { return initialized_; }
    bool IsStarted() const { return startCount_ > 0; }
    int StartCount() const { return startCount_; }

  private:
    std::shared_ptr<AnalyticsLog> analytics_;
    bool debug_ = false;
    bool initialized_ = false;
    int startCount_ = 0;
    std::string sdkKey_;
    std::string appId_;
};

}  // namespace services
