#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The colour written in hex digits (no leading '#'): 3 or 4 digits of one each per channel
// (RGB or RGBA, out of 15), or 6 or 8 of two each (out of 255). Alpha is 1 when not given; null
// for any other length or a non-hex digit.
std::optional<Color> ParseHexColor(std::string_view digits);

}  // namespace engine
