#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace OrvFramework::Fw {

// Numbers as they are written into event parameters.
//
// A float is written in general notation with at most 7 significant digits, rounded half away
// from zero. The decimal exponent of the rounded value picks the form: from -4 to 6 it is
// fixed-point ("0.0001", "1234567"), otherwise a mantissa, an upper-case E, a sign and at least
// two exponent digits ("1.5E-05", "1.234568E+07"). Trailing zeros after the separator are
// dropped, and so is the separator when nothing follows it ("60"). Both zeros are written "0";
// NaN is "NaN" and the infinities are "Infinity" and "-Infinity".
//
// An integer is written as its decimal digits, with "-" when negative.

// The decimal separator of the process's numeric locale ("." in the C locale).
std::string CurrentDecimalSeparator();

// With the separator of the process's numeric locale.
std::string FormatEventNumber(float value);
std::string FormatEventNumber(float value, std::string_view decimalSeparator);

std::string FormatEventNumber(std::int64_t value);
std::string FormatEventNumber(std::uint64_t value);

template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatEventNumber(T value) {
    if constexpr (std::is_signed_v<T>) {
        return FormatEventNumber(static_cast<std::int64_t>(value));
    } else {
        return FormatEventNumber(static_cast<std::uint64_t>(value));
    }
}

// Event figures are single precision: a double must be rounded to float by the caller, on
// purpose, so that its text has the 7 digits of a float.
std::string FormatEventNumber(double value) = delete;
std::string FormatEventNumber(bool value) = delete;

}  // namespace OrvFramework::Fw
