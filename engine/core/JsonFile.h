#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How deep arrays and objects may nest in any JSON the game reads. The deepest shipped file
// nests about a dozen levels; the recursive code that later walks a value (copies, dumps, the
// object builder) takes a few hundred bytes of stack per level, so this leaves the stack safe.
inline constexpr int kMaxJsonDepth = 256;

// Parses a JSON text, refusing one that nests deeper than kMaxJsonDepth before anything
// recursive sees it. Empty on failure, with error saying why.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

// Reads a whole file and parses it as ParseJsonText does; error names the file.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
