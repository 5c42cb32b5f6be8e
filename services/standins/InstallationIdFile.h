#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The installation id of the local app backend: made once, at random, and kept in the data
// folder as one line of 22 characters from [A-Za-z0-9_-] (132 random bits), so that every
// later run and every stand-in on the same folder gives the same id.
//
// Making the id is race-free between threads and between processes: the new id is written to
// a temporary file and linked into place only if no id is there yet; whoever loses the race
// reads the winner's id. A file that does not hold a well-formed id is replaced by a new one,
// with one error line.
class InstallationIdFile {
  public:
    static constexpr std::string_view FileName{"installation-id"};

    // The kept id, made now if there is none. Empty, with one error line, when the folder cannot
    // hold it.
    static std::optional<std::string> LoadOrCreate(const std::filesystem::path& dataDirectory);
    static bool IsWellFormed(std::string_view id);
    static std::string MakeId();
};

}  // namespace services
