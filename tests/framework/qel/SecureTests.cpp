#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/qel/Secure.h"

namespace OrvFramework::Qel {
namespace {

struct DigestCase {
    std::string text;
    std::string key;  // unused by SHA-256
    std::string hex;
};

class SecureSha256Hex : public ::testing::TestWithParam<DigestCase> {};

TEST_P(SecureSha256Hex, MatchesThePublishedDigest) {
    EXPECT_EQ(Secure::Sha256Hex(GetParam().text), GetParam().hex);
}

// FIPS 180-2 examples.
INSTANTIATE_TEST_SUITE_P(
    PublishedVectors, SecureSha256Hex,
    ::testing::Values(
        DigestCase{"", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"abc", "", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}));

class SecureHmacSha256Hex : public ::testing::TestWithParam<DigestCase> {};

TEST_P(SecureHmacSha256Hex, MatchesThePublishedMac) {
    EXPECT_EQ(Secure::HmacSha256Hex(GetParam().text, GetParam().key), GetParam().hex);
}

// RFC 4231 test case 2, and the empty key over the empty text.
INSTANTIATE_TEST_SUITE_P(
    PublishedVectors, SecureHmacSha256Hex,
    ::testing::Values(
        DigestCase{"what do ya want for nothing?", "Jefe",
                   "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        DigestCase{"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"}));

TEST(SecureRandomString, GivesTheLengthAskedForFromTheAlphabet) {
    EXPECT_EQ(Secure::RandomString(0), "");
    EXPECT_EQ(Secure::RandomString(-3), "");
    const std::string text = Secure::RandomString(16);
    ASSERT_EQ(text.size(), 16u);
    for (const char c : text) {
        EXPECT_NE(Secure::kAlphabet.find(c), std::string_view::npos) << c;
    }
}

// Calls in quick succession fall within one tick of a coarse clock; a clock-seeded generator
// made at each call would repeat its text.
TEST(SecureRandomString, CallsInQuickSuccessionGiveDifferentTexts) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(Secure::RandomString(24));
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace OrvFramework::Qel
