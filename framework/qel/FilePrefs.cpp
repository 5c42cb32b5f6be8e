/*
 * Keeps typed preferences in one in-memory store that is read from its file on first use and
 * written back whole after each change. Value reads and changes reach it through OpenStore;
 * setters then go through Put, which skips the write when nothing changed, and typed getters
 * through Lookup, which also checks the stored type. An unreadable file is moved aside if possible
 * and the store starts empty. The store is a single static with no lock, so callers must not use
 * it from several threads at once.
 */
#include "framework/qel/FilePrefs.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "framework/qel/FilePrefsFormat.h"

namespace OrvFramework::Qel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogContext = "FilePrefs";

// The values mean something only while open is true. Close resets everything but the directory.
struct Store {
    fs::path directory = ".";
    bool open = false;
    bool writeFailing = false;  // the last write failed and was reported
    PrefValues values;
};

Store& TheStore() {
    static Store store;
    return store;
}

Store& OpenStore() {
    if (!TheStore().open) {
        FilePrefs::Open();
    }
    return TheStore();
}

// Floats compare by their bits, so that storing NaN over the same NaN writes nothing, and
// storing -0 over 0 writes.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // A change of type alone counts as a change: int 1 over float 1 is written.
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* first = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*first) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// Call it straight after the failing operation, before another library call can change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// The file's bytes; empty with `error` set when it is there but cannot be read.
std::optional<std::string> ReadWholeFile(const fs::path& file, std::string& error) {
    std::error_code statusError;
    if (!fs::is_regular_file(file, statusError)) {
        error = statusError ? statusError.message() : "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = ErrnoText();
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file inserts nothing, which sets the fail bit on `bytes` and not on `in`, so it
    // comes back as an empty string for Decode to judge.
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "read error";
        return std::nullopt;
    }
    return std::move(bytes).str();
}

// Renames a damaged file to the first free "<name>.corrupt[.N]" beside it.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    // For a file named prefs the names tried are prefs.corrupt, prefs.corrupt.1 and so on up to
    // prefs.corrupt.999.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path aside = file;
        aside += attempt == 0 ? ".corrupt" : ".corrupt." + std::to_string(attempt);
        std::error_code existsError;
        // Looks at the link itself, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(aside, existsError))) {
            continue;
        }
        std::error_code renameError;
        fs::rename(file, aside, renameError);
        if (renameError) {
            error = renameError.message();
            return std::nullopt;
        }
        return aside;
    }
    error = "every name for a damaged copy is taken";
    return std::nullopt;
}

void ReportUnreadable(const fs::path& file, const std::string& reason) {
    std::string asideError;
    // Has to happen before any write, since the next one would replace the damaged file with the
    // new values.
    const auto aside = MoveAside(file, asideError);
    const std::string what = "preference file " + file.string() + " is unreadable (" + reason + ")";
    if (aside) {
        engine::Log::Error(what + "; kept it as " + aside->string() + " and started empty",
                           kLogContext);
    } else {
        engine::Log::Error(what + "; could not keep it aside (" + asideError +
                               "), started empty and the next write replaces it",
                           kLogContext);
    }
}

// The file on disk is always a whole one, the old or the new, and another run writing the same
// folder never takes this write's temporary file.
bool ReplaceFile(const fs::path& file, std::string_view bytes, std::string& error) {
    // With an empty directory the path is a bare file name, and there is no folder to make.
    if (!file.parent_path().empty()) {
        std::error_code folderError;
        fs::create_directories(file.parent_path(), folderError);
        if (folderError) {
            error = "cannot make its folder: " + folderError.message();
            return false;
        }
    }
    return engine::ReplaceFileDurably(file, bytes, error);
}

void WriteStore(Store& store) {
    const auto file = FilePrefs::FilePath();
    std::string error;
    // The whole store is encoded each time, so a later success also saves values whose own write
    // failed.
    if (ReplaceFile(file, FilePrefsFormat::Encode(store.values), error)) {
        store.writeFailing = false;
        return;
    }
    // Only the first failure in a row is logged: fail, fail, success, fail gives two messages.
    if (!store.writeFailing) {
        engine::Log::Error("could not write preference file " + file.string() + " (" + error +
                               "); the values are kept for this run only",
                           kLogContext);
    }
    store.writeFailing = true;
}

void Put(std::string_view key, PrefValue value) {
    auto& store = OpenStore();
    const auto found = store.values.find(key);
    if (found != store.values.end()) {
        // An equal value returns before the write, so setting it again does not retry a failed
        // write; Save does.
        if (SameValue(found->second, value)) {
            return;
        }
        found->second = std::move(value);
    } else {
        store.values.emplace(std::string(key), std::move(value));
    }
    WriteStore(store);
}

// Null both for a missing key and for a value of another type; nothing is converted. The pointer
// leads into the store, so the getters copy from it before anything can change the entry.
template <typename T>
const T* Lookup(std::string_view key) {
    const auto& values = OpenStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void FilePrefs::SetDirectory(const fs::path& directory) {
    // Closing first drops the old folder's values, so the next use reads the new folder instead of
    // writing old values into it.
    Close();
    TheStore().directory = directory;
}

const fs::path& FilePrefs::Directory() {
    return TheStore().directory;
}

fs::path FilePrefs::FilePath() {
    return TheStore().directory / FileName;
}

void FilePrefs::Open() {
    auto& store = TheStore();
    store.values.clear();
    // Set before the file is read, so the early returns below leave an open, empty store and later
    // calls do not try the file again.
    store.open = true;
    store.writeFailing = false;

    const auto file = FilePath();
    std::error_code statusError;
    // The link itself is examined, so only a truly absent name passes for a first run; a dangling
    // link goes on to be reported as unreadable.
    const auto status = fs::symlink_status(file, statusError);
    if (status.type() == fs::file_type::not_found) {
        return;  // a first run
    }
    std::string error;
    const auto bytes = ReadWholeFile(file, error);
    if (!bytes) {
        ReportUnreadable(file, error);
        return;
    }
    auto values = FilePrefsFormat::Decode(*bytes, error);
    if (!values) {
        ReportUnreadable(file, error);
        return;
    }
    store.values = std::move(*values);
}

bool FilePrefs::IsOpen() {
    return TheStore().open;
}

// Writes nothing, because each change was already written, or its write tried, when it was made.
void FilePrefs::Close() {
    auto& store = TheStore();
    store.values.clear();
    store.open = false;
    store.writeFailing = false;
}

// True whatever the stored type, so a key can exist while a getter of another type gives its
// default.
bool FilePrefs::HasKey(std::string_view key) {
    const auto& values = OpenStore().values;
    return values.find(key) != values.end();
}

// Writes even when nothing has changed, which also makes it the way to retry after a failed write.
void FilePrefs::Save() {
    WriteStore(OpenStore());
}

void FilePrefs::DeleteAll() {
    auto& store = OpenStore();
    if (store.values.empty()) {
        return;
    }
    store.values.clear();
    // The file stays, now holding an encoded empty store.
    WriteStore(store);
}

void FilePrefs::DeleteKey(std::string_view key) {
    auto& store = OpenStore();
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        return;
    }
    store.values.erase(found);
    WriteStore(store);
}

// Returns a copy, and unlike the number getters tells a missing key from a stored empty value.
std::optional<std::string> FilePrefs::GetString(std::string_view key) {
    const auto* value = Lookup<std::string>(key);
    return value == nullptr ? std::nullopt : std::optional<std::string>(*value);
}

void FilePrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, PrefValue(std::in_place_type<std::string>, value));
}

// Zero may be stored, missing or of another type; HasKey rules out only the missing key.
float FilePrefs::GetFloat(std::string_view key) {
    const auto* value = Lookup<float>(key);
    return value == nullptr ? 0.0f : *value;
}

void FilePrefs::SetFloat(std::string_view key, float value) {
    Put(key, PrefValue(std::in_place_type<float>, value));
}

std::int32_t FilePrefs::GetInt(std::string_view key) {
    const auto* value = Lookup<std::int32_t>(key);
    return value == nullptr ? 0 : *value;
}

void FilePrefs::SetInt(std::string_view key, std::int32_t value) {
    Put(key, PrefValue(std::in_place_type<std::int32_t>, value));
}

// Only a stored bool true gives true; an int 1 under the key reads as false.
bool FilePrefs::GetBool(std::string_view key) {
    const auto* value = Lookup<bool>(key);
    return value != nullptr && *value;
}

void FilePrefs::SetBool(std::string_view key, bool value) {
    // Naming the alternative fixes the stored type. Over an int key this replaces the int, and
    // GetInt then gives 0.
    Put(key, PrefValue(std::in_place_type<bool>, value));
}

}  // namespace OrvFramework::Qel
