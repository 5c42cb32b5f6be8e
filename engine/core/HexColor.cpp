/*
 * Turns hex digits into a colour of floats from 0 to 1, channel by channel, stopping at the first
 * character that is not a hex digit.
 */
#include "engine/core/HexColor.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) {
        return std::nullopt;
    }
    const std::size_t width = shortForm ? 1 : 2;
    // The length check keeps i below 4: 8 digits at width 2, like 4 at width 1, end after index 3.
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const auto digit = HexDigit(digits[i * width + j]);
            if (!digit) {
                return std::nullopt;
            }
            // The high digit comes first: "80" gives 8 * 16 + 0 = 128, then 128 / 255, about
            // 0.502.
            value = value * 16 + *digit;
        }
        channels[i] =
            shortForm ? static_cast<float>(value) / 15.0f : static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
