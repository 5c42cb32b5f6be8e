/*
 * Keeps one random id in a file and hands the same one out on later calls. LoadOrCreate returns a
 * well-formed id as soon as it has read one; otherwise it writes a new id to a temporary file and
 * links that to the final name. A process-wide mutex lines up the threads, so the link has to
 * settle races between processes alone. A failed step that reports an error leaves the result
 * empty and logs a line.
 */
#include "services/standins/InstallationIdFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"

namespace services {
namespace {

constexpr std::size_t kIdLength = 22;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kLogContext = "InstallationId";

std::mutex& FileMutex() {
    static std::mutex mutex;
    return mutex;
}

// An empty file gives an empty string, not nullopt, and the callers' IsWellFormed check rejects
// it. The newline is dropped but a carriage return is kept, so an id saved with one has 23
// characters and is rejected too.
std::optional<std::string> ReadId(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string line;
    std::getline(in, line);
    return line;
}

enum class Placed { New, AlreadyThere, Failed };

// Links the temporary file in as the id file unless one is already there.
Placed PlaceIfAbsent(const std::filesystem::path& temporary, const std::filesystem::path& file,
                     std::string& error) {
    // link fails if the name exists, where rename would replace the file, so checking and placing
    // are one atomic step.
    if (::link(temporary.c_str(), file.c_str()) == 0) {
        return Placed::New;
    }
    if (errno == EEXIST) {
        return Placed::AlreadyThere;
    }
    if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
        // A file system without hard links: a plain rename, still atomic for the reader, and
        // no other thread of this process races it (the caller holds the file mutex).
        std::error_code renameError;
        std::filesystem::rename(temporary, file, renameError);
        if (!renameError) {
            return Placed::New;
        }
        error = renameError.message();
        return Placed::Failed;
    }
    error = std::strerror(errno);
    return Placed::Failed;
}

}  // namespace

bool InstallationIdFile::IsWellFormed(std::string_view id) {
    return id.size() == kIdLength && id.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::string InstallationIdFile::MakeId() {
    std::random_device device;
    // Both ends are inclusive: 0 to 63 for the 64 symbols.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string id;
    for (std::size_t i = 0; i < kIdLength; ++i) {
        id += kAlphabet[pick(device)];
    }
    return id;
}

std::optional<std::string> InstallationIdFile::LoadOrCreate(
    const std::filesystem::path& dataDirectory) {
    std::lock_guard lock(FileMutex());
    const auto file = dataDirectory / FileName;
    if (auto kept = ReadId(file); kept && IsWellFormed(*kept)) {
        return kept;
    }

    std::error_code folderError;
    if (!dataDirectory.empty()) {
        std::filesystem::create_directories(dataDirectory, folderError);
    }
    const std::string id = MakeId();
    std::string error = folderError ? folderError.message() : "";
    std::optional<std::filesystem::path> temporary;
    if (!folderError) {
        temporary = engine::WriteTemporaryBeside(file, id + "\n", error);
    }
    std::optional<std::string> result;
    if (temporary) {
        switch (PlaceIfAbsent(*temporary, file, error)) {
            case Placed::New:
                result = id;
                break;
            case Placed::AlreadyThere:
                // The file may have appeared after the first read, so it is read again before its
                // content is judged bad.
                if (auto kept = ReadId(file); kept && IsWellFormed(*kept)) {
                    result = kept;  // another process made it first
                    break;
                }
                engine::Log::Error(
                    file.string() + " did not hold an installation id; made a new one",
                    kLogContext);
                // Replaces the bad file in one step, so a reader finds either the old content or
                // the whole new id.
                std::filesystem::rename(*temporary, file, folderError);
                if (!folderError) {
                    result = id;
                }
                error = folderError.message();
                break;
            case Placed::Failed:
                break;
        }
        std::error_code ignored;
        // After a link this removes just the second name and the id file stays; after a rename
        // nothing is left to remove.
        std::filesystem::remove(*temporary, ignored);
    }
    if (!result) {
        engine::Log::Error(
            "could not keep an installation id in " + dataDirectory.string() + ": " + error,
            kLogContext);
    }
    return result;
}

}  // namespace services
