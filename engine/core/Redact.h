#pragma once

#include <string>
#include <string_view>

namespace engine {

// The form in which a key or an identifier may appear in a log line: never the value itself,
// only its length and a short fingerprint, so that a person can tell two values apart (and see
// that a dummy key is in use) without learning either. An empty value reads "<unset>".
// Example: "<redacted: 24 chars, #5c1a09f3>".
std::string Redact(std::string_view secret);

}  // namespace engine
