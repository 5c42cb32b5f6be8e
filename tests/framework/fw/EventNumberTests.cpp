/*
 * Pins the text that FormatEventNumber gives for floats and integers. A table checks floats in
 * general notation with seven significant digits and a fixed "." separator. Separate tests cover
 * another separator, the default taken from the process locale, and integers, which keep all their
 * digits.
 */
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "framework/fw/EventNumber.h"

namespace {

using OrvFramework::Fw::FormatEventNumber;

struct FloatCase {
    float value;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing row by its
// expected text instead of its raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.text;
}

class EventFloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(EventFloatText, IsGeneralNotationWithSevenSignificantDigits) {
    // The separator is passed in so that the table does not depend on the process locale.
    EXPECT_EQ(FormatEventNumber(GetParam().value, "."), GetParam().text);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The rows sit on both sides of each switch of notation: 1234567 stays fixed and 1e7 becomes
// 1E+07, 0.0001 stays fixed and 0.00001 becomes 1E-05. Negative zero and negative NaN lose their
// sign, while negative infinity keeps it.
INSTANTIATE_TEST_SUITE_P(
    Table, EventFloatText,
    ::testing::Values(
        FloatCase{0.0f, "0"}, FloatCase{-0.0f, "0"}, FloatCase{1.0f, "1"}, FloatCase{0.5f, "0.5"},
        FloatCase{60.0f, "60"}, FloatCase{0.1f, "0.1"},
        // 1000/60 is held as 16.666666030883789: the eighth digit rounds the seventh up.
        FloatCase{static_cast<float>(1000.0 / 60.0), "16.66667"},
        FloatCase{0.001953125f, "0.001953125"}, FloatCase{0.0001f, "0.0001"},
        FloatCase{1.5e-5f, "1.5E-05"}, FloatCase{0.00001f, "1E-05"},
        FloatCase{123456.7f, "123456.7"}, FloatCase{1234567.0f, "1234567"},
        FloatCase{12345678.0f, "1.234568E+07"}, FloatCase{1e7f, "1E+07"},
        FloatCase{99999992.0f, "9.999999E+07"},
        // Held as -9.99999975e-05: rounding carries into the exponent, which picks fixed-point.
        FloatCase{-0.0001f, "-0.0001"},
        // An exact tie at the eighth digit rounds away from zero.
        FloatCase{1234566.5f, "1234567"}, FloatCase{-1234566.5f, "-1234567"},
        FloatCase{3.4028235e38f, "3.402823E+38"},
        FloatCase{std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
        FloatCase{-std::numeric_limits<float>::quiet_NaN(), "NaN"},
        FloatCase{kInfinity, "Infinity"}, FloatCase{-kInfinity, "-Infinity"}));

TEST(EventFloatSeparator, IsTheGivenOneInBothForms) {
    EXPECT_EQ(FormatEventNumber(16.5f, ","), "16,5");
    // The separator replaces only the point in the mantissa; the exponent part stays the same.
    EXPECT_EQ(FormatEventNumber(1.5e-5f, ","), "1,5E-05");
    EXPECT_EQ(FormatEventNumber(60.0f, ","), "60") << "no separator when nothing follows";
}

TEST(EventFloatSeparator, DefaultsToTheProcessNumericLocale) {
    ASSERT_EQ(OrvFramework::Fw::CurrentDecimalSeparator(), ".") << "the C numeric locale";
    EXPECT_EQ(FormatEventNumber(0.75f), "0.75");
}

TEST(EventIntegerText, IsItsDecimalDigits) {
    EXPECT_EQ(FormatEventNumber(0), "0");
    EXPECT_EQ(FormatEventNumber(-42), "-42");
    EXPECT_EQ(FormatEventNumber(std::int64_t{1700000000}), "1700000000");
    // The minimum has no positive counterpart in 64 bits, so code that negates it before printing
    // the digits would overflow.
    EXPECT_EQ(FormatEventNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // Passed through a signed 64-bit type, this value would come out as -1.
    EXPECT_EQ(FormatEventNumber(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // As a float this would read 1.234568E+08.
    EXPECT_EQ(FormatEventNumber(123456789u), "123456789") << "not rounded like a float";
}

}  // namespace
