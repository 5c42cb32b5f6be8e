/*
 * Turns floats and integers into locale-aware or separator-explicit text. A float takes one path:
 * NaN and infinities leave early, the sign is written, the magnitude is rounded to seven digits,
 * and the rounded exponent then picks the fixed or the exponential writer. Both writers share one
 * fraction step, which drops trailing zeros together with an unneeded separator. Integers bypass
 * all of this and take no separator.
 */
#include "framework/fw/EventNumber.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace OrvFramework::Fw {
namespace {

constexpr int kSignificantDigits = 7;
// Enough digits after the point to spell any float exactly (at most 112 significant digits),
// so that rounding at the seventh digit sees the true value.
constexpr int kExactFractionDigits = 120;

// The magnitude rounded to 7 significant digits: d.dddddd x 10^exponent.
struct RoundedDecimal {
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;
};

// Expects the sign at first, which scientific to_chars output includes. It is stepped over because
// from_chars rejects a plus sign; "-05" gives -5.
int ParseExponent(const char* first, const char* last) {
    const bool negative = *first == '-';
    int magnitude = 0;
    std::from_chars(first + 1, last, magnitude);
    return negative ? -magnitude : magnitude;
}

// Carries from the last digit leftwards: 1299999 becomes 1300000 and stops at the first digit that
// is not 9.
void RoundUp(RoundedDecimal& rounded) {
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
        if (rounded.digits[i] != '9') {
            ++rounded.digits[i];
            return;
        }
        rounded.digits[i] = '0';
    }
    // 9999999 became 10000000: one more digit before the point.
    rounded.digits[0] = '1';
    ++rounded.exponent;
}

RoundedDecimal RoundToSignificantDigits(float magnitude) {
    // "d." then the exact fraction digits, "e", a sign and the exponent digits.
    std::array<char, kExactFractionDigits + 16> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(magnitude),
                      std::chars_format::scientific, kExactFractionDigits);
    // The precision is fixed, so the exponent mark is at index 122: one digit, the point and 120
    // fraction digits come before it.
    const char* exponentMark = text.data() + 2 + kExactFractionDigits;

    RoundedDecimal rounded;
    rounded.digits[0] = text[0];
    // text[1] is the point, so digit i is at text[1 + i] and the first dropped digit at text[8].
    for (int i = 1; i < kSignificantDigits; ++i) {
        rounded.digits[i] = text[1 + i];
    }
    rounded.exponent = ParseExponent(exponentMark + 1, written.ptr);
    if (text[1 + kSignificantDigits] >= '5') {
        RoundUp(rounded);
    }
    return rounded;
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    const auto end = digits.find_last_not_of('0');
    return end == std::string_view::npos ? std::string_view{} : digits.substr(0, end + 1);
}

void AppendFraction(std::string& out, std::string_view fraction, std::string_view separator) {
    fraction = WithoutTrailingZeros(fraction);
    if (!fraction.empty()) {
        out += separator;
        out += fraction;
    }
}

// Needs an exponent of at most 6, since a larger one would start the fraction past the seven
// digits.
void AppendFixed(std::string& out, const RoundedDecimal& rounded, std::string_view separator) {
    const std::string_view digits(rounded.digits.data(), rounded.digits.size());
    if (rounded.exponent >= 0) {
        // For 60 the exponent is 1, so "60" is the integer part and the five zeros left are
        // dropped.
        const auto integerDigits = static_cast<std::size_t>(rounded.exponent) + 1;
        out += digits.substr(0, integerDigits);
        AppendFraction(out, digits.substr(integerDigits), separator);
        return;
    }
    // Exponent -4 puts three zeros before the digits: "000" and "1000000" trim to "0001", giving
    // "0.0001".
    std::string fraction(static_cast<std::size_t>(-rounded.exponent - 1), '0');
    fraction += digits;
    out += '0';
    AppendFraction(out, fraction, separator);
}

void AppendExponential(std::string& out, const RoundedDecimal& rounded,
                       std::string_view separator) {
    const std::string_view digits(rounded.digits.data(), rounded.digits.size());
    out += digits.front();
    AppendFraction(out, digits.substr(1), separator);
    out += 'E';
    out += rounded.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(rounded.exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

template <class Integer>
std::string FormatInteger(Integer value) {
    // 24 characters hold the longest 64-bit values, which take 20 including a minus sign.
    std::array<char, 24> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}

}  // namespace

std::string CurrentDecimalSeparator() {
    const std::lconv* numeric = std::localeconv();
    if (numeric == nullptr || numeric->decimal_point == nullptr ||
        numeric->decimal_point[0] == '\0') {
        return ".";
    }
    // Returned as a string of its own, because later locale calls may overwrite what localeconv
    // points to.
    return numeric->decimal_point;
}

std::string FormatEventNumber(float value) {
    return FormatEventNumber(value, CurrentDecimalSeparator());
}

std::string FormatEventNumber(float value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    std::string out;
    // Negative zero does not compare below zero, so it gets no sign.
    if (value < 0.0f) {
        out += '-';
    }
    const RoundedDecimal rounded = RoundToSignificantDigits(std::fabs(value));
    // Tested after rounding: 0.0001f has exponent -5 before it and -4 after it, so it is written
    // in fixed form.
    if (rounded.exponent >= -4 && rounded.exponent < kSignificantDigits) {
        AppendFixed(out, rounded, decimalSeparator);
    } else {
        AppendExponential(out, rounded, decimalSeparator);
    }
    return out;
}

std::string FormatEventNumber(std::int64_t value) {
    return FormatInteger(value);
}

std::string FormatEventNumber(std::uint64_t value) {
    return FormatInteger(value);
}

}  // namespace OrvFramework::Fw
