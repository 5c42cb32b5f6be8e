#include "engine/core/Redact.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine {
namespace {

// FNV-1a: enough to tell values apart in a log, and too short to recover them.
std::uint32_t Fingerprint(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

std::string Redact(std::string_view secret) {
    if (secret.empty()) {
        return "<unset>";
    }
    return fmt::format("<redacted: {} chars, #{:08x}>", secret.size(), Fingerprint(secret));
}

}  // namespace engine
