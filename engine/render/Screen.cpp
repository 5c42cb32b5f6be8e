/*
 * Stores the floored size first, then derives the orientation and safe area from it; a square
 * screen such as 1 x 1 counts as portrait.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    orientation_ =
        width_ > height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    safeArea_ = {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::Reset() {
    SetSize(kDefaultWidth, kDefaultHeight);
}

}  // namespace engine
