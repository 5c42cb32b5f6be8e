#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` with its control characters written out, so that a value echoed in a message keeps
// the message on one line and cannot steer the terminal: \n, \r and \t by name, the other
// control bytes and DEL as \xNN, the C1 controls of UTF-8 (NEL among them) as \u00NN. Every
// other byte, backslashes and UTF-8 included, stays as it is.
std::string EscapeControlCharacters(std::string_view text);

// Whether `text` holds a byte or pair that EscapeControlCharacters writes out.
bool ContainsControlCharacters(std::string_view text);

}  // namespace engine
