/*
 * Makes random alphanumeric texts and hexadecimal SHA-256 and HMAC-SHA-256 digests. Both digest
 * functions have OpenSSL fill a 32-byte array, check the result and its size, and share ToHex for
 * the text form. The only state kept between calls is RandomString's call counter.
 */
#include "framework/qel/Secure.h"

#include <openssl/evp.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace OrvFramework::Qel {
namespace {

using Digest = std::array<unsigned char, 32>;

// Writes the high four bits first, so the byte 0xAF becomes "af" and 32 bytes give 64 characters.
std::string ToHex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const unsigned char byte : digest) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

// OpenSSL wants a real pointer even for zero bytes.
const unsigned char* BytesOf(std::string_view text) {
    // Static, so the pointer stays valid after the return; the length passed beside it is 0, so
    // this byte is not hashed.
    static const unsigned char kNothing = 0;
    return text.empty() ? &kNothing : reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Secure::RandomString(int length) {
    // Must come before the cast to size_t below, where a negative length would turn into a huge
    // reserve.
    if (length <= 0) {
        return {};
    }
    static std::atomic<std::uint64_t> calls{0};
    // The atomic add gives concurrent calls different numbers. Relaxed order is enough because no
    // other data depends on the counter.
    const std::uint64_t call = calls.fetch_add(1, std::memory_order_relaxed);
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // A new seed at every call, never shared by two calls of the process even within one clock
    // tick: the call counter alone sees to that; the entropy and the clock keep runs apart.
    std::random_device entropy;
    // seed_seq keeps 32 bits of each value, so the 64-bit counter and clock go in as two halves.
    std::seed_seq seed{entropy(),
                       entropy(),
                       entropy(),
                       entropy(),
                       static_cast<std::uint32_t>(call),
                       static_cast<std::uint32_t>(call >> 32),
                       static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(ticks >> 32)};
    std::mt19937_64 generator(seed);
    // Both bounds are inclusive, hence size() - 1: 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);

    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        text.push_back(kAlphabet[pick(generator)]);
    }
    return text;
}

std::string Secure::Sha256Hex(std::string_view text) {
    Digest digest{};
    unsigned int size = 0;
    // A failed call or an unexpected size throws, so a caller can't receive the zero-filled array
    // as if it were a digest.
    if (EVP_Digest(BytesOf(text), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size()) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    return ToHex(digest);
}

std::string Secure::HmacSha256Hex(std::string_view text, std::string_view key) {
    Digest digest{};
    std::size_t size = 0;
    // Signals failure with a null pointer, unlike EVP_Digest's return code. The null arguments
    // select the default library context and no extra properties or parameters.
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, BytesOf(key), key.size(),
                  BytesOf(text), text.size(), digest.data(), digest.size(), &size) == nullptr ||
        size != digest.size()) {
        throw std::runtime_error("HMAC-SHA-256 failed");
    }
    return ToHex(digest);
}

}  // namespace OrvFramework::Qel
