/*
 * Parses JSON in two stages: a flat scan measures the nesting, and only a text within
 * kMaxJsonDepth reaches the nlohmann parser. The parser's exceptions are caught here, so a syntax
 * error reaches the caller as an empty optional and a message.
 */
#include "engine/core/JsonFile.h"

#include <algorithm>

#include "engine/core/FileContents.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects in a text, counted without recursion; brackets
// inside strings do not count. Stops counting once the limit is passed.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and a bracket behind it stays uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // A text of 300 opening brackets stops the scan at the 257th, which is enough to
            // refuse it.
            if (deepest > kMaxJsonDepth) {
                break;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error) {
    if (NestingDepth(text) > kMaxJsonDepth) {
        error =
            "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels of arrays and objects";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& parseError) {
        error = parseError.what();
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> bytes = ReadFileContents(file, error);
    if (!bytes) {
        return std::nullopt;
    }
    auto document = ParseJsonText(*bytes, error);
    // A failed read already names the file in its message, so only parse errors get the path in
    // front.
    if (!document) {
        error = file.string() + ": " + error;
    }
    return document;
}

}  // namespace engine
