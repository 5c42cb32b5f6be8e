#include "services/AnalyticsLog.h"

#include <nlohmann/json.hpp>

namespace services {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataDirectory)
    : record_(dataDirectory / FileName, "AnalyticsLog") {}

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
    record_.Append(line);
}

}  // namespace services
