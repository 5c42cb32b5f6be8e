/*
 * Runs a table of byte strings through the UTF-8 check, which gives the offset of the first bad
 * byte or nullopt for well-formed text.
 */
#include "engine/core/Utf8.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// A broken sequence is reported at its lead byte, not where reading stopped: "ok\xE2\x82" gives 2,
// although the text ends at 4.
struct Utf8Case {
    const char* name;
    std::string text;
    std::optional<std::size_t> firstBad;
};

class Utf8Validity : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, FindsTheFirstByteThatBreaksTheRules) {
    EXPECT_EQ(engine::FirstInvalidUtf8Byte(GetParam().text), GetParam().firstBad);
}

// F4 8F BF BF is U+10FFFF, the last code point, so F4 90 goes too far.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Validity,
    ::testing::Values(
        Utf8Case{"Empty", "", std::nullopt},
        Utf8Case{"EveryLengthAtItsLimits",
                 "a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                 std::nullopt},
        Utf8Case{"LoneContinuation", "ab\x80", 2}, Utf8Case{"OverlongTwoBytes", "\xC0\xAF", 0},
        Utf8Case{"OverlongThreeBytes", "x\xE0\x9F\xBF", 1},
        Utf8Case{"Surrogate", "\xED\xA0\x80", 0},
        Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", 0},
        Utf8Case{"CutShortAtTheEnd", "ok\xE2\x82", 2},
        Utf8Case{"MissingContinuation", "\xE2\x28\xA1", 0}, Utf8Case{"NeverALead", "\xFF", 0}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

}  // namespace
