#include "platform/UrlRecorder.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/LineAppend.h"
#include "engine/core/Log.h"

namespace OrvFramework::Platform {

UrlRecorder::UrlRecorder(std::filesystem::path dataDirectory)
    : file_(dataDirectory.empty() ? std::filesystem::path{} : std::move(dataDirectory) / FileName) {
}

std::string UrlRecorder::FormatLine(std::string_view url) {
    nlohmann::ordered_json line;
    line["url"] = url;
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void UrlRecorder::Open(const std::string& url) {
    ++count_;
    engine::Log::Plain("web address recorded, not opened: " + url, "UrlRecorder");
    if (file_.empty()) {
        return;
    }
    std::string error;
    if (engine::AppendLine(file_, FormatLine(url), error)) {
        failing_ = false;
        return;
    }
    if (!failing_) {
        engine::Log::Error("could not append to " + file_.string() + ": " + error, "UrlRecorder");
    }
    failing_ = true;
}

}  // namespace OrvFramework::Platform
