#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/LineAppend.h"
#include "platform/UrlOpener.h"

namespace OrvFramework::Platform {

// Opens nothing: writes what would have opened, so that headless runs, tests and scripted
// window runs can be checked without a browser. Each address is one plain log line and, with a
// data folder, one line appended to its opened-urls.jsonl: {"url":"https://..."}. A write that
// fails is one error line (once, until a write succeeds again).
class UrlRecorder final : public UrlOpener {
  public:
    static constexpr std::string_view FileName{"opened-urls.jsonl"};

    // Empty: the log line only.
    explicit UrlRecorder(std::filesystem::path dataDirectory = {});

    void Open(const std::string& url) override;

    // Empty when there is no data folder.
    const std::filesystem::path& File() const { return record_.File(); }
    // Addresses this recorder was given in this run.
    int Count() const { return count_; }

    static std::string FormatLine(std::string_view url);

  private:
    engine::LineRecord record_;
    int count_ = 0;
};

}  // namespace OrvFramework::Platform
