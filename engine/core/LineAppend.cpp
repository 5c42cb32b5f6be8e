/*
 * Appends lines to a record file through POSIX calls, opening and closing it for each line.
 * LineRecord adds a memory of whether the last append failed, which decides if a failure is
 * logged.
 */
#include "engine/core/LineAppend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error) {
    // A bare file name has an empty parent path, so there is no folder to make.
    if (!file.parent_path().empty()) {
        std::error_code folderError;
        std::filesystem::create_directories(file.parent_path(), folderError);
        if (folderError) {
            error = folderError.message();
            return false;
        }
    }
    std::string whole(line);
    whole += '\n';
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    // Saved at once, because close may change errno before the message is built.
    const int writeErrno = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(whole.size())) {
        error = written < 0 ? std::strerror(writeErrno) : "short write";
        return false;
    }
    return true;
}

LineRecord::LineRecord(std::filesystem::path file, std::string logContext)
    : file_(std::move(file)), logContext_(std::move(logContext)) {}

bool LineRecord::Append(std::string_view line) {
    std::string error;
    if (AppendLine(file_, line, error)) {
        // Success rearms the logging: after fail, fail, success, fail, the first and the fourth
        // are logged.
        failing_ = false;
        return true;
    }
    if (!failing_) {
        Log::Error("could not append to " + file_.string() + ": " + error, logContext_);
    }
    failing_ = true;
    return false;
}

}  // namespace engine
