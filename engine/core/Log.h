#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Plain, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string context;  // name of the object the line is about; may be empty
};

// The engine log: plain and error lines, safe to write from any thread.
// Lines go to standard error unless a capture is installed.
class Log {
  public:
    static void Plain(std::string_view text, std::string_view context = {});
    static void Error(std::string_view text, std::string_view context = {});
    static void Write(LogLevel level, std::string_view text, std::string_view context = {});

    // Error lines written since start-up (or the last ResetCounters); the run report shows it.
    static int ErrorCount();
    static void ResetCounters();

    // Silences standard error output, e.g. for a headless run that prints only its report.
    static void SetEchoToStderr(bool echo);
};

// Collects every line written while it lives; lines still reach stderr only when echo is on.
// Captures nest: the innermost one receives the lines.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<LogLine> Errors() const;
    int ErrorCount() const;
    bool Contains(std::string_view fragment) const;
    void Clear();

  private:
    friend class Log;
    void Add(LogLine line);
    LogCapture* previous_ = nullptr;
    std::vector<LogLine> lines_;
};

}  // namespace engine
