#include "platform/UrlRecorder.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/LineAppend.h"
#include "engine/core/Log.h"

namespace OrvFramework::Platform {

UrlRecorder::UrlRecorder(std::filesystem::path dataDirectory)
    : record_(dataDirectory.empty() ? std::filesystem::path{} : std::move(dataDirectory) / FileName,
              "UrlRecorder") {}

std::string UrlRecorder::FormatLine(std::string_view url) {
    nlohmann::ordered_json line;
    line["url"] = url;
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void UrlRecorder::Open(const std::string& url) {
    ++count_;
    engine::Log::Plain("web address recorded, not opened: " + url, "UrlRecorder");
    if (!record_.File().empty()) {
        record_.Append(FormatLine(url));
    }
}

}  // namespace OrvFramework::Platform
