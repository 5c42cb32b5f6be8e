#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// An advisory lock on a data folder for as long as it lives, so that two runs never share one
// save: `flock` on `FileName` in the folder, taken without waiting. The lock file stays when
// the lock goes; removing it would let a third run lock a new file while a second still holds
// the old one. The kernel lets go of the lock when the process ends, however it ends.
class DataFolderLock {
  public:
    static constexpr std::string_view FileName{"orv-game.lock"};

    enum class State {
        Held,         // this run owns the folder
        InUse,        // another run holds it
        Unavailable,  // the folder or its lock file cannot be made: nothing can be saved there
    };

    // Makes the folder when it is not there yet, then takes the lock.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State Result() const { return state_; }
    // Why the lock is not held, in one line; empty while it is held.
    const std::string& Problem() const { return problem_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace app
