/*
 * Works out the part of the screen that insets leave free, sets it on engine::Screen and reports
 * the screen's shape. ApplySafeArea reads the current size at each call, so calling it again after
 * a size change refits the area.
 */
#include "app/ScreenShape.h"

#include <algorithm>
#include <utility>

#include "engine/render/Screen.h"

namespace app {
namespace {

// One side's insets, cut down so that at least one pixel of the side is left.
std::pair<int, int> FitOnSide(int side, int low, int high) {
    // The low inset is served first and the high one gets what remains. With a side of 100 and
    // insets 80 and 50, room is 99, low stays 80 and high shrinks to 19, leaving one pixel.
    const int room = std::max(side - 1, 0);
    const int lowFit = std::min(low, room);
    return {lowFit, std::min(high, room - lowFit)};
}

const char* OrientationName(engine::ScreenOrientation orientation) {
    switch (orientation) {
        case engine::ScreenOrientation::Portrait:
            return "portrait";
        case engine::ScreenOrientation::PortraitUpsideDown:
            return "portraitUpsideDown";
        case engine::ScreenOrientation::LandscapeLeft:
            return "landscapeLeft";
        case engine::ScreenOrientation::LandscapeRight:
            return "landscapeRight";
    }
    return "unknown";
}

}  // namespace

engine::Rect SafeAreaWithin(int width, int height, const SafeAreaInsets& insets) {
    const auto [left, right] = FitOnSide(width, insets.left, insets.right);
    // Bottom goes in as the low side because the rectangle's y is the bottom inset.
    const auto [bottom, top] = FitOnSide(height, insets.bottom, insets.top);
    return {static_cast<float>(left), static_cast<float>(bottom),
            static_cast<float>(width - left - right), static_cast<float>(height - bottom - top)};
}

void ApplySafeArea(const std::optional<SafeAreaInsets>& insets) {
    // Without insets all four are zero, which makes the whole screen safe.
    const SafeAreaInsets none;
    engine::Screen::SetSafeArea(
        SafeAreaWithin(engine::Screen::Width(), engine::Screen::Height(), insets.value_or(none)));
}

nlohmann::json ScreenReport() {
    const engine::Rect area = engine::Screen::SafeArea();
    return {{"width", engine::Screen::Width()},
            {"height", engine::Screen::Height()},
            {"orientation", OrientationName(engine::Screen::Orientation())},
            {"safeArea", {area.x, area.y, area.width, area.height}}};
}

}  // namespace app
