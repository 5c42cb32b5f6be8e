#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Appends one line (the caller's text and a newline) to a record file that people and other
// runs may follow while it grows: the folder is made when missing, and the line goes out in one
// write in append mode, so lines of several writers never interleave inside a line. False,
// with the reason, when the line could not be written whole.
bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error);

}  // namespace engine
