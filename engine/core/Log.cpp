/*
 * Sends each log line to one destination: the innermost installed capture, or standard error if
 * there is no capture and echo is on. Plain and Error both go through Write, which counts errors
 * before it picks the destination, so captured and silenced errors still count. One mutex guards
 * the capture pointer, the captured lines and the printing.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// Head of a chain linked through previous_. It does not own the capture, and is read and changed
// only under LogMutex.
LogCapture* g_capture = nullptr;
std::atomic<int> g_errorCount{0};
std::atomic<bool> g_echo{true};

}  // namespace

void Log::Plain(std::string_view text, std::string_view context) {
    Write(LogLevel::Plain, text, context);
}

void Log::Error(std::string_view text, std::string_view context) {
    Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, std::string_view context) {
    if (level == LogLevel::Error) {
        g_errorCount.fetch_add(1, std::memory_order_relaxed);
    }
    std::lock_guard lock(LogMutex());
    if (g_capture != nullptr) {
        g_capture->Add(LogLine{level, std::string(text), std::string(context)});
        return;
    }
    if (g_echo.load(std::memory_order_relaxed)) {
        const char* tag = level == LogLevel::Error ? "error" : "log";
        if (context.empty()) {
            // A string_view need not end in a null character, so its length is passed to %.*s,
            // which takes an int.
            std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
        } else {
            std::fprintf(stderr, "[%s] %.*s (%.*s)\n", tag, static_cast<int>(text.size()),
                         text.data(), static_cast<int>(context.size()), context.data());
        }
    }
}

int Log::ErrorCount() {
    return g_errorCount.load(std::memory_order_relaxed);
}

void Log::ResetCounters() {
    g_errorCount.store(0, std::memory_order_relaxed);
}

void Log::SetEchoToStderr(bool echo) {
    g_echo.store(echo, std::memory_order_relaxed);
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    previous_ = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    // Captures must end in the reverse order of their creation, because this puts back the one
    // that was current when this one began.
    g_capture = previous_;
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(LogMutex());
    return lines_;
}

std::vector<LogLine> LogCapture::Errors() const {
    std::lock_guard lock(LogMutex());
    std::vector<LogLine> errors;
    for (const auto& line : lines_) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line);
        }
    }
    return errors;
}

int LogCapture::ErrorCount() const {
    // Errors locks the non-recursive mutex itself, so holding it here as well would deadlock.
    return static_cast<int>(Errors().size());
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    lines_.clear();
}

void LogCapture::Add(LogLine line) {
    lines_.push_back(std::move(line));
}

}  // namespace engine
