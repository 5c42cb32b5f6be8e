/*
 * Records attribution calls inside the process: setup values are kept and logged in redacted form,
 * while events go on to a shared analytics log. No call throws or returns early on a wrong order;
 * the flags only decide which log lines appear. Debug mode shows in the setup line only if it was
 * set before Initialize.
 */
#include "services/standins/LocalAttribution.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Redact.h"

namespace services {
namespace {

constexpr std::string_view kLogContext = "LocalAttribution";

}  // namespace

LocalAttribution::LocalAttribution(std::shared_ptr<AnalyticsLog> analytics)
    : analytics_(std::move(analytics)) {}

void LocalAttribution::SetDebugMode(bool enabled) {
    debug_ = enabled;
}

void LocalAttribution::Initialize(std::string_view sdkKey, std::string_view appId) {
    sdkKey_ = sdkKey;
    appId_ = appId;
    initialized_ = true;
    engine::Log::Plain("attribution initialised with key " + engine::Redact(sdkKey_) + " for app " +
                           engine::Redact(appId_) + (debug_ ? ", debug mode on" : ""),
                       kLogContext);
}

void LocalAttribution::Start() {
    // Counted before the checks, so a start that came too early still counts: Start, Initialize,
    // Start logs the second one as "start 2".
    ++startCount_;
    if (!initialized_) {
        engine::Log::Plain("attribution started before it was initialised", kLogContext);
    } else if (startCount_ > 1) {
        engine::Log::Plain("attribution started again (start " + std::to_string(startCount_) + ")",
                           kLogContext);
    }
}

void LocalAttribution::SendEvent(std::string_view eventName, const EventParameters& parameters) {
    if (debug_) {
        engine::Log::Plain("attribution event " + std::string(eventName) + " with " +
                               std::to_string(parameters.Size()) + " parameters",
                           kLogContext);
    }
    // A null log is accepted: the event is then dropped after its debug line.
    if (analytics_ != nullptr) {
        analytics_->Append(AnalyticsLog::AttributionDestination, eventName, parameters);
    }
}

}  // namespace services
