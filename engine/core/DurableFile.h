#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files that are whole on disk at every moment. The bytes go to a temporary file beside the
// target, flushed to disk, then take its place. Each write has a temporary of its own (a name
// no other write of any thread or process uses at the same time), so two writers of one folder
// never take or truncate each other's.

// A new temporary file beside `file` holding `bytes`, flushed to disk. Null, with `error` set
// and nothing left behind, when it cannot be written.
std::optional<std::filesystem::path> WriteTemporaryBeside(const std::filesystem::path& file,
                                                          std::string_view bytes,
                                                          std::string& error);

// A temporary written beside `file`, then renamed over it: the file is the old or the new one,
// never a torn one. False, with `error` set and the temporary gone, when that fails.
bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view bytes,
                        std::string& error);

}  // namespace engine
