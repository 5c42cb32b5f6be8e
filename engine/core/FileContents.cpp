/*
 * Reads a whole file in binary mode, so the bytes come without newline translation; an empty file
 * gives an empty string, not nullopt.
 */
#include "engine/core/FileContents.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFileContents(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace engine
