#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "app/LaunchOptions.h"
#include "engine/core/Math.h"

namespace app {

// The safe area of a screen of the given pixel size with the insets taken off its edges, in
// the engine's screen space (pixels from the bottom-left). A screen smaller than the insets
// keeps at least one pixel in each direction, so that whoever divides by the area's size can.
engine::Rect SafeAreaWithin(int width, int height, const SafeAreaInsets& insets);

// Sets the screen's safe area from the insets the run was given (the whole screen without
// any), against the screen's size as the host set it for this frame.
void ApplySafeArea(const std::optional<SafeAreaInsets>& insets);

// The report's "screen" section: {"width", "height", "orientation", "safeArea": [x, y, w, h]}.
nlohmann::json ScreenReport();

}  // namespace app
