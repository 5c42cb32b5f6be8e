#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Where a text first breaks the rules of UTF-8, or nothing when it keeps them all. Overlong
// forms, the surrogate halves and code points past U+10FFFF count as broken, as do a lead byte
// without its continuation bytes and a continuation byte without its lead.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text);

}  // namespace engine
