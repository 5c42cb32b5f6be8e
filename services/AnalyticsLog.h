#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/LineAppend.h"
#include "services/EventParameters.h"

namespace services {

// The record of what the stand-ins "sent": every analytics and attribution event that reaches
// one is appended to a JSON-lines file, one object a line,
//   {"destination":"appBackend","event":"start_up","params":{"build":"Production","mem":"8192"}}
// with `params` in the order in which the event carried them. The file is only ever appended
// to, by every stand-in of the run and across runs, so a person can follow it with `tail -f`.
//
// Safe to call from any thread; a line is written whole or not at all. Text that is not valid
// UTF-8 is written with U+FFFD in place of the bad bytes.
class AnalyticsLog {
  public:
    static constexpr std::string_view FileName{"analytics.jsonl"};
    static constexpr std::string_view AppBackendDestination{"appBackend"};
    static constexpr std::string_view AttributionDestination{"attribution"};

    // The file is `FileName` in the data folder; the folder is made on the first event.
    explicit AnalyticsLog(const std::filesystem::path& dataDirectory);

    void Append(std::string_view destination, std::string_view eventName,
                const EventParameters& parameters);

    // Events received by this log in this run, whether or not they reached the file.
    int EventCount() const { return eventCount_.load(std::memory_order_relaxed); }
    const std::filesystem::path& File() const { return record_.File(); }

    // One line, without its newline.
    static std::string FormatLine(std::string_view destination, std::string_view eventName,
                                  const EventParameters& parameters);

  private:
    std::mutex mutex_;
    engine::LineRecord record_;  // guarded by mutex_
    std::atomic<int> eventCount_{0};
};

}  // namespace services
