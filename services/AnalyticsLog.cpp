#include "services/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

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
    const std::string line = FormatLine(destination, eventName, parameters) + '\n';

    std::lock_guard lock(mutex_);
    std::string error;
    if (WriteLine(line, error)) {
        failing_ = false;
        return;
    }
    if (!failing_) {
        engine::Log::Error("could not append to " + file_.string() + ": " + error, "AnalyticsLog");
    }
    failing_ = true;
}

// One write(2) of the whole line in append mode, so that lines of other processes following
// the same file never interleave inside a line.
bool AnalyticsLog::WriteLine(const std::string& line, std::string& error) {
    if (!file_.parent_path().empty()) {
        std::error_code folderError;
        std::filesystem::create_directories(file_.parent_path(), folderError);
        if (folderError) {
            error = folderError.message();
            return false;
        }
    }
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const ssize_t written = ::write(fd, line.data(), line.size());
    const int writeErrno = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) {
        error = written < 0 ? std::strerror(writeErrno) : "short write";
        return false;
    }
    return true;
}

}  // namespace services
