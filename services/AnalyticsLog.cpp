#include "services/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/LineAppend.h"
#include "engine/core/Log.h"

namespace services {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataDirectory)
    : file_(dataDirectory / FileName) {}

std::string AnalyticsLog::FormatLine(std::string_view destination, std::string_view eventName,
                                     const EventParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        params[key] = value;
    }
    nlohmann::ordered_json line;
    line["destination"] = destination;
    line["event"] = eventName;
    line["params"] = std::move(params);
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::Append(std::string_view destination, std::string_view eventName,
                          const EventParameters& parameters) {
    eventCount_.fetch_add(1, std::memory_order_relaxed);
    const std::string line = FormatLine(destination, eventName, parameters);

    std::lock_guard lock(mutex_);
    std::string error;
    if (engine::AppendLine(file_, line, error)) {
        failing_ = false;
        return;
    }
    if (!failing_) {
        engine::Log::Error("could not append to " + file_.string() + ": " + error, "AnalyticsLog");
    }
    failing_ = true;
}

}  // namespace services
