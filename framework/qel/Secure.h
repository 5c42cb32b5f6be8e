#pragma once

#include <string>
#include <string_view>

namespace OrvFramework::Qel {

// Small text helpers around digests and random texts. No state.
class Secure {
  public:
    Secure() = delete;

    // The characters RandomString draws from.
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // length characters of kAlphabet, each drawn uniformly; empty for a length of 0 or less.
    // Not for secrets: the generator is a general-purpose one, though seeded afresh at every
    // call from the system's entropy and a call counter, so two calls never share a seed.
    static std::string RandomString(int length);

    // The SHA-256 digest of the text's bytes (UTF-8), as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::string_view text);
    // The HMAC-SHA-256 of the text's bytes under the key's bytes (both UTF-8), as 64 lower-case
    // hexadecimal digits.
    static std::string HmacSha256Hex(std::string_view text, std::string_view key);
};

}  // namespace OrvFramework::Qel
