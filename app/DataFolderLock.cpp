/*
 * Makes the folder, opens the lock file and locks it, all in the constructor; a step that fails
 * leaves its reason in problem_ and ends the attempt.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/EscapedText.h"

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string shown = engine::EscapeControlCharacters(folder.string());
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        problem_ = "cannot create the data folder " + shown + ": " + folderError.message();
        return;
    }
    const auto file = folder / FileName;
    // O_CLOEXEC keeps a program started by this run from inheriting the descriptor, which could
    // hold the lock after the run ends.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = "cannot open the lock of the data folder " + shown + ": " + std::strerror(errno);
        return;
    }
    int locked = -1;
    // A signal can interrupt the call, which says nothing about the lock, so it is tried again.
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        state_ = State::Held;
        return;
    }
    const bool inUse = errno == EWOULDBLOCK;
    problem_ = inUse ? "the data folder " + shown + " is in use by another run of the game"
                     : "cannot lock the data folder " + shown + ": " + std::strerror(errno);
    state_ = inUse ? State::InUse : State::Unavailable;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor drops the lock.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace app
