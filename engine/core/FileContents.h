#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a whole file; empty with `error` naming the file when it cannot be opened or
// read.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file, std::string& error);

}  // namespace engine
