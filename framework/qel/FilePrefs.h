#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace OrvFramework::Qel {

// The typed preference store: string keys, each holding an int, a float, a bool or a string,
// kept in one file (`FileName` in the data folder) that outlives the run.
//
// - Every change reaches the file at once, without Save: the whole store is written to a
//   temporary file beside it, flushed to disk, and renamed over the old file, so a crash at any
//   moment leaves the old file or the new one, never a torn one. A setter that stores the value
//   the key already holds (same type, same bits) writes nothing.
// - A getter of a key that is absent gives the fixed absent value (null, 0, 0, false) and logs
//   nothing; so does a getter of a key that holds a value of another type. A setter replaces
//   the value and its type.
// - A file that cannot be read or is damaged is moved aside (to "savedata.dat.corrupt", or
//   ".corrupt.1", ".corrupt.2", ... when those are taken) with one error line, and the store
//   starts empty; a damaged file is never overwritten. A write that fails logs one error line
//   (then nothing more until a write succeeds again) and keeps the values in memory.
// - The format is FilePrefsFormat's (framework/qel/FilePrefsFormat.h).
//
// Main thread only, like the rest of the framework's start-up; no lock.
class FilePrefs {
  public:
    FilePrefs() = delete;

    static constexpr std::string_view FileName{"savedata.dat"};

    // The data folder of the preference file; the current working directory until set (the app
    // sets it from --data-dir). Setting it closes the store, so the next use reads the file of
    // the new folder. The folder is made on the first write.
    static void SetDirectory(const std::filesystem::path& directory);
    static const std::filesystem::path& Directory();
    // Directory() / FileName.
    static std::filesystem::path FilePath();

    // Loads every stored value from the file; no file (a first run) gives an empty store. Any
    // other operation on a closed store opens it first, so that a value set before Open never
    // replaces the file's values. Opening an open store reads the file again.
    static void Open();
    static bool IsOpen();
    // Forgets the values in memory (they are on disk already); the next use opens again. For
    // tests and shutdown.
    static void Close();

    static bool HasKey(std::string_view key);
    // Writes the current values to the file at once.
    static void Save();
    static void DeleteAll();
    static void DeleteKey(std::string_view key);

    static std::optional<std::string> GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::int32_t GetInt(std::string_view key);
    static void SetInt(std::string_view key, std::int32_t value);
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace OrvFramework::Qel
