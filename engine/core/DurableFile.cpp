/*
 * Replaces a file by writing, syncing and closing a temporary beside it, then renaming that over
 * the target. Until the rename succeeds the target is untouched, and errors are reported from
 * errno.
 */
#include "engine/core/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// The process id keeps names apart between processes, the counter between writes of one; a
// name left by a run that died is skipped, never reused.
constexpr int kNameAttempts = 100;

std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    // In process 42, save.dat first gives save.dat.tmp-42-0, then save.dat.tmp-42-1.
    return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
}

int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = TemporaryName(file);
        // O_EXCL makes a taken name fail with EEXIST instead of opening that file; only this error
        // leads to another try.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may be partial: with 10 bytes left and 4 written, the loop continues with the
        // last 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> WriteTemporaryBeside(const std::filesystem::path& file,
                                                          std::string_view bytes,
                                                          std::string& error) {
    std::filesystem::path temporary;
    const int fd = CreateTemporary(file, temporary);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        // Read before close, which may change errno.
        error = std::strerror(errno);
    }
    // A close error is reported only if nothing failed earlier, so the first reason is kept.
    if (::close(fd) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view bytes,
                        std::string& error) {
    const auto temporary = WriteTemporaryBeside(file, bytes, error);
    if (!temporary) {
        return false;
    }
    // Being in the same directory lets rename swap the file in one atomic step.
    if (::rename(temporary->c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary->c_str());
        return false;
    }
    return true;
}

}  // namespace engine
